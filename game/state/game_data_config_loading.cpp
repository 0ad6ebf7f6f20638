// Loading the configuration tables of the bundle "gamedatas" at start. A
// table that cannot be read becomes an empty table with its error line; two
// rows with one id are a content error that ends the load.
#include <stdexcept>

#include "engine/debug.h"
#include "game/state/file_manager.h"
#include "game/state/game_data_assets.h"
#include "game/state/game_data_manager.h"
#include "game/state/text_split.h"

namespace {

// The mapped record, or none with the reason in `error`.
template <class T>
std::shared_ptr<T> MapAsset(const std::string& name, std::string& error) {
  // The two failures, no text and text that does not parse, both end as nullptr with the reason in
  // `error`, so callers test only the pointer. On success `error` keeps its old content, which is
  // why it is read only on the failure branches.
  auto text = GameDataAssets::Load(name);
  if (!text) {
    error = "asset " + name + " is missing";
    return nullptr;
  }
  try {
    return std::make_shared<T>(record_json::Parse<T>(*text));
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
}

template <class Row>
void IndexUnique(std::map<std::string, std::shared_ptr<Row>>& index, const std::string& table,
                 const std::string& id, const std::shared_ptr<Row>& row) {
  // emplace leaves an existing entry alone and reports false, so the first row stays in the index.
  // The exception passes through the loaders up to GameDataManager::Init, which logs it and skips
  // the remaining load steps.
  if (!index.emplace(id, row).second)
    throw std::runtime_error(table +
                             ": an item with the same key has already been added. Key: " + id);
}

}  // namespace

void GameDataManager::LoadConfiguration() {
  auto& self = Instance();
  std::string error;
  // The index is static and outlives a load. Without the clear, a second load would meet its own
  // earlier rows and throw on the first id.
  mGuessDataDic.clear();
  if (auto guesses = MapAsset<JsonGuessData>("GuessData", error)) {
    for (const auto& g : guesses->GuessData)
      if (g) IndexUnique(mGuessDataDic, "GuessData", g->GuessID, g);
  } else {
    engine::Debug::LogError("GuessData-配置损坏！" + error);
  }

  mCloseCaseDataDic.clear();
  if (auto cases = MapAsset<CloseCaseData>("CloseCase", error)) {
    for (const auto& c : cases->CloseCase)
      if (c) IndexUnique(mCloseCaseDataDic, "CloseCase", c->ID, c);
  } else {
    engine::Debug::LogError("CloseCase-配置损坏！" + error);
  }

  // DefaultRole and CaseBack are read only when RoleData could be mapped; otherwise all three
  // become empty objects. In each branch the three pointers end up non-null, so readers need no
  // null check after this step.
  auto roles = MapAsset<RoleDatas>("RoleData", error);
  if (roles) {
    roles->Init();
    self.roleData = roles;
    auto defaults = MapAsset<NormalShowRole>("DefaultRole", error);
    self.normalShowRole = defaults ? defaults : std::make_shared<NormalShowRole>();
    if (!defaults) engine::Debug::LogError("DefaultRole-配置损坏！" + error);
    auto review = MapAsset<CaseBackData>("CaseBack", error);
    caseBackData = review ? review : std::make_shared<CaseBackData>();
    if (!review) engine::Debug::LogError("CaseBack-配置损坏！" + error);
  } else {
    engine::Debug::LogError("初始角色失败");
    self.roleData = std::make_shared<RoleDatas>();
    self.normalShowRole = std::make_shared<NormalShowRole>();
    caseBackData = std::make_shared<CaseBackData>();
  }
}

void GameDataManager::LoadChatParagraphs() {
  m_ChatParagraphDic.clear();
  m_ChatManDic.clear();
  struct Table {
    const char* name;
    std::vector<std::shared_ptr<ChatIdData>> JsonChatIDs::*rows;
  };
  // The three assets share one record type but keep their rows under different names. The member
  // pointer selects the list that belongs to the asset, so one loop body handles all of them.
  const Table tables[] = {{"ChatIDs", &JsonChatIDs::ChatIDs},
                          {"ChatIDs2", &JsonChatIDs::ChatIDs2},
                          {"ChatIDs3", &JsonChatIDs::ChatIDs3}};
  for (const auto& t : tables) {
    std::string error;
    auto data = MapAsset<JsonChatIDs>(t.name, error);
    if (!data) {
      engine::Debug::LogError(std::string(t.name) + "-配置损坏！" + error);
      // One unreadable table does not stop the others; its paragraphs are simply absent.
      continue;
    }
    for (const auto& entry : (*data).*(t.rows)) {
      if (!entry || entry->ChatID.empty()) continue;
      // Only the first text of the list is used: a list holding "a;b" becomes the pieces "a" and
      // "b", and further entries are dropped.
      entry->ChatID = SplitText(entry->ChatID.front(), ';');
      if (entry->ID.empty()) continue;
      // The index is shared by the three tables, so an id repeated in another table counts too.
      // The line logged here names the table and id before IndexUnique throws for the same repeat.
      if (m_ChatParagraphDic.count(entry->ID)) {
        std::string line = std::string(t.name) + ":" + entry->ID;
        if (t.rows == &JsonChatIDs::ChatIDs)
          engine::Debug::LogError(line);
        else
          engine::Debug::Log(line);
      }
      IndexUnique(m_ChatParagraphDic, t.name, entry->ID, entry);
    }
  }
}

void GameDataManager::LoadCluesAndReasons() {
  auto& self = Instance();
  std::string error;
  auto clueTable = MapAsset<CluesData>("Clues", error);
  if (clueTable) {
    clueTable->Init();
    self.clues = clueTable;
  } else {
    engine::Debug::LogError("初始线索失败");
    self.clues = std::make_shared<CluesData>();
  }

  auto reasonTable = MapAsset<ReasonsData>("Reasons", error);
  if (reasonTable) {
    reasonTable->Init();
    self.reasons = reasonTable;
  } else {
    engine::Debug::LogError("初始推论失败");
    self.reasons = std::make_shared<ReasonsData>();
  }

  reasonMapDatas = std::make_shared<ReasonMapDatas>();
  std::string saved = FileManager::ReadFile("ReasonsMapData");
  if (!saved.empty()) {
    // This record is the player's own save, not a bundle table. A text that does not parse is
    // handed to KeepDamaged before an empty record takes its place, and Init below runs on
    // whichever record results.
    try {
      *reasonMapDatas = record_json::Parse<ReasonMapDatas>(saved);
    } catch (const std::exception& e) {
      engine::Debug::LogError(e.what());
      FileManager::KeepDamaged("ReasonsMapData");
      reasonMapDatas = std::make_shared<ReasonMapDatas>();
    }
  }
  reasonMapDatas->Init();
}
