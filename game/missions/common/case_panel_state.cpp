/*
 * Keeps a panel's done-value as a string in the game data and flips the panel's objects to their
 * after-state.
 */
#include "game/missions/common/case_panel_state.h"

#include "engine/game_object.h"
#include "game/state/game_data_manager.h"

namespace case_panel_state {

std::string Value(const std::string& key) {
  return GameDataManager::GetData(key, "0");
}

void SetValue(const std::string& key, const std::string& value) {
  GameDataManager::SaveData(key, value);
}

void Switch(const std::vector<engine::Ref<engine::GameObject>>& on,
            const std::vector<engine::Ref<engine::GameObject>>& off) {
  for (auto& o : on)
    if (o) o->SetActive(true);
  // Runs after the first list, so an object in both lists ends up inactive.
  for (auto& o : off)
    if (o) o->SetActive(false);
}

}  // namespace case_panel_state
