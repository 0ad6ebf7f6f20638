/*
 * Keeps the list of bought hints in memory and in its own file, beside the price table, hint texts
 * and skip rules loaded from assets. Instance makes the component on a persistent object; Init
 * then sets the file name, loads the tables and reads the list back. Purchases enter through
 * AddUnLockTip and conditions through CheckNeedSkipTip, and both apply the skip rules and write
 * the file. Ids are compared as text in lookups, but as number pairs for sorting and for filtering
 * by mission.
 */
#include "game/state/tip_manager.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "core/json/json_util.h"
#include "core/json/serialization_list.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "game/state/file_manager.h"
#include "game/state/game_data_assets.h"
#include "game/state/text_split.h"

ZK_REGISTER_COMPONENT(TipManager);

namespace {

int Number(const std::string& text) {
  int n = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The whole text must be one number that fits an int: "12" gives 12, while "12a", "" and
  // "99999999999" give 0.
  return ec == std::errc() && p == text.data() + text.size() ? n : 0;
}

// Mission, then hint number; parts that are not numbers count as 0.
std::pair<int, int> Numbers(const std::string& id) {
  size_t at = id.find('_');
  // "3_12" gives {3, 12} and "3" gives {3, 0}. "3_12_1" also gives {3, 0}, since the rest, "12_1",
  // is not a number.
  return {Number(id.substr(0, at)), at == std::string::npos ? 0 : Number(id.substr(at + 1))};
}

bool BoughtBefore(const AlreadyBuyTip& a, const AlreadyBuyTip& b) {
  // Comparing numbers puts "1_2" before "1_10"; comparing the texts would reverse them.
  return Numbers(a.ID) < Numbers(b.ID);
}

int MissionOf(const std::string& id) {
  return Numbers(id).first;
}

}  // namespace

engine::Ref<TipManager>& TipManager::Slot() {
  static engine::Ref<TipManager> slot;
  return slot;
}

// Stays true after the object is destroyed, which is how Instance knows not to make another one.
bool& TipManager::Made() {
  static bool made = false;
  return made;
}

void TipManager::ResetForTests() {
  Slot() = nullptr;
  Made() = false;
}

TipManager* TipManager::Instance() {
  if (!Made()) {
    Made() = true;
    std::string name = "TipManager";
    if (engine::GameObject::Find(name)) name += std::to_string(std::random_device{}() % 1000);
    auto* object = engine::GameObject::Create(name);
    engine::DontDestroyOnLoad(object);
    Slot() = object->AddComponent<TipManager>();
  }
  TipManager* tm = Slot().get();
  if (!tm) engine::Debug::LogWarning(" TipManager is NUll");
  return tm;
}

void TipManager::Init(const std::string& tipConfigName, const std::string& tipwordName,
                      const std::string& saveName) {
  // Set first, because the next call reads the bought list from this file.
  m_SaveName = saveName;
  Init(GameDataAssets::Load(tipConfigName));
  InitTipWord(GameDataAssets::Load(tipwordName));
  InitNeedSkipTip(GameDataAssets::Load("NeedSkipTip"));
}

// A parse error returns early and leaves the earlier table and bought list in place. A missing
// asset drops the table but still reloads the list.
void TipManager::Init(const std::optional<std::string>& textAsset) {
  if (textAsset) {
    try {
      m_TipData = std::make_shared<TipData>(record_json::Parse<TipData>(*textAsset));
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("提示配置文件错误!") + e.what());
      return;
    }
  } else {
    m_TipData = nullptr;
  }
  m_GameTips.clear();
  // The list is read back from its own file.
  try {
    std::string saved = FileManager::ReadFile(m_SaveName);
    if (!saved.empty()) {
      auto list = Zelkor::Core::Json::parse(saved).get<SerializationList<AlreadyBuyTip>>();
      m_GameTips = list.ToList();
      ShortGameTips();
    }
  } catch (const std::exception&) {
    // A save that cannot be parsed counts as no purchases, and loading goes on.
    m_GameTips.clear();
  }
}

void TipManager::InitTipWord(const std::optional<std::string>& textAsset) {
  if (!textAsset) {
    m_Tipsword = nullptr;
    return;
  }
  try {
    m_Tipsword = std::make_shared<TipswordConfig>(record_json::Parse<TipswordConfig>(*textAsset));
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("提示多语言配置文件错误!") + e.what());
  }
}

// A missing asset or a parse error keeps the rules loaded before, whereas InitTipWord drops its
// texts when the asset is missing.
void TipManager::InitNeedSkipTip(const std::optional<std::string>& textAsset) {
  if (!textAsset) return;
  try {
    m_NeedSkipTip = std::make_shared<NeedSkipTip>(record_json::Parse<NeedSkipTip>(*textAsset));
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("配置文件错误!") + e.what());
  }
}

std::string TipManager::GetTipWord(const std::string& id) const {
  return m_Tipsword ? m_Tipsword->GetTipWord(id) : "";
}

std::shared_ptr<TipsInfo> TipManager::GetTipInfoByID(const std::string& id) const {
  return m_TipData ? m_TipData->GetTipInfoByID(Number(id)) : nullptr;
}

bool TipManager::IsUnLock(const std::string& ID) const {
  return std::any_of(m_GameTips.begin(), m_GameTips.end(),
                     [&](const AlreadyBuyTip& t) { return t.ID == ID; });
}

// The pointer leads into m_GameTips, so use it before the list is next extended, erased from or
// sorted.
AlreadyBuyTip* TipManager::GetAlreadyBuyTip(const std::string& ID) {
  for (auto& t : m_GameTips)
    if (t.ID == ID) return &t;
  return nullptr;
}

bool TipManager::AddUnLockTip(const std::string& ID) {
  TipManager* tm = Instance();
  return tm ? tm->AddUnLock(ID) : false;
}

bool TipManager::AddUnLock(const std::string& ID) {
  if (ID.empty()) return false;
  if (IsUnLock(ID)) {
    engine::Debug::LogError("=====当前提示已经购买过了:" + ID + "======");
    ShortGameTips();
    return true;
  }
  m_GameTips.push_back({ID, false});
  // Stores the purchase itself before the rules run; a second write follows only if a rule
  // matched.
  SaveList();
  bool ruleMet = false;
  if (m_NeedSkipTip)
    for (const auto& rule : m_NeedSkipTip->needSkipTip) {
      if (!rule || rule->ID != ID || rule->CloseTips.empty()) continue;
      ruleMet = true;
      // Hints closed by a rule are added as complete, and ids already listed stay as they are.
      // With CloseTips "1_2,1_3" and "1_2" bought, only "1_3" is added.
      for (const auto& closed : SplitText(rule->CloseTips, ','))
        if (!closed.empty() && !IsUnLock(closed)) m_GameTips.push_back({closed, true});
    }
  if (ruleMet) SaveList();
  // Sorts after the last write, so the file may hold the unsorted order; Init sorts again on
  // loading.
  ShortGameTips();
  return true;
}

// Matches rules by their exact Condition text. Unlike a purchase, it also marks hints already in
// the list as complete.
void TipManager::CheckNeedSkipTip(const std::string& condition) {
  if (!m_NeedSkipTip) return;
  bool ruleMet = false;
  for (const auto& rule : m_NeedSkipTip->needSkipTip) {
    if (!rule || rule->Condition != condition || rule->CloseTips.empty()) continue;
    ruleMet = true;
    for (const auto& closed : SplitText(rule->CloseTips, ',')) {
      if (AlreadyBuyTip* entry = GetAlreadyBuyTip(closed))
        entry->IsComplete = true;
      else
        m_GameTips.push_back({closed, true});
    }
  }
  if (ruleMet) SaveList();
}

std::vector<std::string> TipManager::GetMissionAreadyBuyTips(int mission) const {
  std::vector<std::string> ids;
  // Repeated ids are returned once, in the order of their first entry.
  for (const auto& t : m_GameTips)
    if (MissionOf(t.ID) == mission && std::find(ids.begin(), ids.end(), t.ID) == ids.end())
      ids.push_back(t.ID);
  return ids;
}

std::optional<std::vector<std::shared_ptr<TipsInfo>>> TipManager::GetNowMissionAllTipsInfo(
    int mission) const {
  if (!m_TipData) return std::nullopt;
  std::vector<std::shared_ptr<TipsInfo>> rows;
  for (const auto& row : m_TipData->TipConsume)
    if (row && row->GetMissionId() == mission) rows.push_back(row);
  if (rows.empty()) return std::nullopt;
  return rows;
}

void TipManager::ClearDataByMission(int mission) {
  // Runs from the back so that an erase shifts only entries already checked. The test before the
  // decrement lets index 0 be visited and skips an empty list.
  for (size_t i = m_GameTips.size(); i-- > 0;)
    if (MissionOf(m_GameTips[i].ID) == mission)
      m_GameTips.erase(m_GameTips.begin() + static_cast<long>(i));
  SaveList();
}

// Empties the list in memory only; the file keeps its content until the next SaveList.
void TipManager::ClearData() {
  m_GameTips.clear();
}

void TipManager::Clear() {
  m_GameTips.clear();
}

void TipManager::ShortGameTips() {
  // Entries without an id keep their places; the others are ordered among
  // themselves (a rule that treats an empty id as unordered is no ordering).
  std::vector<size_t> slots;
  std::vector<AlreadyBuyTip> named;
  for (size_t i = 0; i < m_GameTips.size(); ++i)
    if (!m_GameTips[i].ID.empty()) {
      slots.push_back(i);
      named.push_back(m_GameTips[i]);
    }
  std::stable_sort(named.begin(), named.end(), BoughtBefore);
  // Puts the sorted entries back into the noted places: "2_1", "", "1_3" has slots 0 and 2 and
  // becomes "1_3", "", "2_1".
  for (size_t k = 0; k < slots.size(); ++k) m_GameTips[slots[k]] = named[k];
}

void TipManager::SaveList() {
  // Without a file name, as before the three-name Init, the list lives in memory only.
  if (m_SaveName.empty()) return;
  FileManager::WriteFile(m_SaveName,
                         record_json::Dump(SerializationList<AlreadyBuyTip>(m_GameTips)));
}
