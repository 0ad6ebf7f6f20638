/*
 * Compares what the open mission's save shows as done with what it holds, and adds the missing
 * guesses, clues and roles through the data manager. FixGameData runs the two tables first, then
 * the mission's fixed paragraph list, then the follow-up calls found in the mission data. The
 * paths overlap, so each grant is preceded by a look at the store, which lets a later path skip
 * what an earlier one added.
 */
#include "game/state/fix_game_data_factory.h"

#include "game/state/game_data_manager.h"
#include "game/state/mission_slot_files.h"
#include "game/state/state_hooks.h"
#include "game/state/text_split.h"

namespace {

// Watched itself, or in its "Pre" form.
bool Watched(const std::string& id) {
  return GameDataManager::GetWatchChatData(id) || GameDataManager::GetWatchChatData("Pre" + id);
}

std::shared_ptr<ChatIdData> Paragraph(const std::string& id) {
  auto it = GameDataManager::m_ChatParagraphDic.find(id);
  return it == GameDataManager::m_ChatParagraphDic.end() ? nullptr : it->second;
}

// Searches on from the cut, so "xxchat_S6018" becomes "S6018". The part must not be empty: an
// empty one is found at every position and the loop would not end.
std::string WithoutAll(std::string text, const std::string& part) {
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
    text.erase(at, part.size());
  return text;
}

}  // namespace

const std::vector<std::string>& FixGameDataFactory::MissionParagraphs(int mission) {
  // The position in the list is the mission value: 0 selects the row starting with "S6003", 9 the
  // one starting with "S10008". Inserting or reordering rows would give missions the wrong
  // paragraphs.
  static const std::vector<std::vector<std::string>> lists = {
      {"S6003", "S6018"},
      {"S6052", "S6053", "S6061", "S6073", "SS1217"},
      {"S6104", "SS2014"},
      {"S6142", "S6147", "S6150", "SS1416"},
      {"S6169", "S6173", "S6174", "SS1536"},
      {"S7002", "S7007", "S7017", "S7018", "S7020", "S7025", "SS1627", "SS1632"},
      {"S8003", "S8016", "S8020", "SS1704", "SS1708", "SS1720"},
      {"S8024", "S80251", "S80291", "S8030", "S8031", "S8032"},
      {"S9008", "S9011", "S9012", "S9014", "S9019", "S9024", "S9025", "SS1913", "SS1919", "SS1920",
       "SS1930"},
      {"S10008", "S10021", "S1009", "S10010", "SS10014", "SS10016", "SS10026", "S10027", "SS10030",
       "SS10031"},
  };
  // Static because the function returns a reference, which must stay valid after the call, also
  // for values such as -1 or 10.
  static const std::vector<std::string> none;
  if (mission < 0 || mission >= static_cast<int>(lists.size())) return none;
  return lists[static_cast<size_t>(mission)];
}

void FixGameDataFactory::FixGameData() {
  const int m = Hooks().NowMissionName();

  auto& store = GameDataManager::Instance();
  const auto mission = static_cast<MissionName>(m);
  // A table without rows repairs nothing.
  if (auto config = store.FixGameDataConfig(); config && !config->FixData.empty()) {
    auto rows = config->GetFixDataItemsByMissionName(mission);
    config->GetLinqTest();
    FixGuessData(rows);
  }
  if (auto config = store.FixRoleConf(); config && !config->FixRole.empty())
    FixRoleData(config->GetFixDataItemsByMissionName(mission));

  FixData(MissionParagraphs(m));

  // A follow-up call that was set up grants its paragraph's rewards whether
  // or not it was watched. The grants may add operation values: walk the
  // keys as they are now.
  std::vector<std::string> calls;
  for (const auto& [key, value] : GameDataManager::m_MissionDataDic.pairs())
    if (key.find("xxchat_") != std::string::npos) calls.push_back(key);
  for (const auto& key : calls)
    if (auto paragraph = Paragraph(WithoutAll(key, "xxchat_"))) FixData2(*paragraph);
}

void FixGameDataFactory::FixGuessData(
    const std::vector<std::shared_ptr<FixGameDataConfig::FixDataItem>>& dataList) {
  auto& store = GameDataManager::Instance();
  for (const auto& row : dataList) {
    if (!row) continue;
    auto parts = SplitText(row->FixData1, ',');
    // A row "C12,G34" grants guess G34 once the analysis of clue C12 counts as done. A row without
    // exactly two parts is skipped.
    if (parts.size() == 2 && store.IsCluesAnalyzeOk(parts[0])) FixGuess(parts[1]);
  }
}

void FixGameDataFactory::FixRoleData(
    const std::vector<std::shared_ptr<FixRoleConfig::FixRoleItem>>& roleItem) {
  for (const auto& row : roleItem) {
    if (!row) continue;
    auto parts = SplitText(row->FixData, ',');
    // A row "S1,R1;R2" offers roles R1 and R2, but only when paragraph S1 or its "Pre" form was
    // watched.
    if (parts.size() != 2 || !Watched(parts[0])) continue;
    for (const auto& role : SplitText(parts[1], ';')) FixRole(role);
  }
}

void FixGameDataFactory::FixData(const std::vector<std::string>& chatIDs) {
  for (const auto& id : chatIDs) {
    if (!Watched(id)) continue;
    if (auto paragraph = Paragraph(id)) FixData2(*paragraph);
  }
}

// Does not ask whether the paragraph was watched. FixData tests that before calling, while the
// call loop in FixGameData leaves it out on purpose.
void FixGameDataFactory::FixData2(const ChatIdData& chatData) {
  auto& store = GameDataManager::Instance();
  if (!chatData.GuessID.empty() && !store.GetMissionGuessInfoByID(chatData.GuessID))
    FixGuess(chatData.GuessID);

  for (const auto& id : SplitText(chatData.ClueID, ';')) {
    if (id.empty()) continue;
    bool owned = store.nowMissinClues && store.nowMissinClues->index().count(id);
    if (!owned) store.AddClue(id, true);
  }

  if (chatData.RoleID.empty()) return;
  // Roles may be joined by ',' or ';'. "R1;R2" stays one piece at the comma split and is then
  // split at ';'. The two cannot be mixed: "R1,R2;R3" would yield "R2;R3" as a single id.
  auto roles = SplitText(chatData.RoleID, ',');
  if (roles.size() == 1) roles = SplitText(chatData.RoleID, ';');
  for (const auto& role : roles)
    if (!store.GetMissionRoleByID(role)) store.AddRole(role, true);
}

void FixGameDataFactory::FixGuess(const std::string& GuessID) {
  auto& store = GameDataManager::Instance();
  // Ids of one or two characters are never granted: "G1" is dropped, "G12" goes on. The length is
  // counted in code points, not bytes, so a short non-ASCII id is dropped as well.
  if (GuessID.empty() || mission_slot::CodePoints(GuessID) <= 2 ||
      store.GetMissionGuessInfoByID(GuessID))
    return;
  store.AddGuess(GuessID, true);
}

void FixGameDataFactory::FixRole(const std::string& roleID) {
  auto& store = GameDataManager::Instance();
  if (!roleID.empty() && !store.GetMissionRoleByID(roleID)) store.AddRole(roleID, true);
}
