/*
 * Judges a hint's condition by splitting it at commas and testing each item against the state
 * store; the first item that fails settles the answer.
 */
#include "game/state/tip_condition.h"

#include "game/state/game_data_manager.h"
#include "game/state/text_split.h"

namespace {

// The id after the marker, wherever the marker stands in the item.
bool After(const std::string& item, const std::string& marker, std::string& id) {
  size_t at = item.find(marker);
  if (at == std::string::npos) return false;
  // For "IsClueOK_12" the marker takes 9 characters and the id is "12".
  id = item.substr(at + marker.size());
  return true;
}

}  // namespace

bool IsTipConditionItemMet(const std::string& item) {
  if (item.empty()) return false;
  auto& store = GameDataManager::Instance();
  std::string id;
  if (After(item, "IsClueOK_", id)) return store.IsCluesAnalyzeOk(id);
  if (After(item, "IsGuessOK_", id)) {
    auto entry = store.GetMissionGuessMapDataByID(id);
    return entry && entry->IsVerify;
  }
  return GameDataManager::GetOperationData(item);
}

bool IsTipDone(const std::string& condition) {
  // An empty condition splits into one empty item, which fails, so the loop never passes it by
  // default.
  for (const auto& item : SplitText(condition, ','))
    if (!IsTipConditionItemMet(item)) return false;
  return true;
}
