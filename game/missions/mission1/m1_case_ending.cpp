// Case 1's part in the ending of its teaching accusation: the street's
// stage markers.
#include "engine/game_object.h"
#include "game/investigation/case_ending.h"
#include "game/missions/mission1/m1_main_panel.h"
#include "game/shell/mission_manager.h"

namespace {

M1MainPanel* MainPanel() {
  MissionManager* manager = MissionManager::Instance();
  return manager ? dynamic_cast<M1MainPanel*>(manager->GetPanelByName("MainPanel")) : nullptr;
}

struct Installer {
  Installer() {
    CaseEndingHooks& hooks = CaseEnding();
    hooks.ShowStTip = [](int index) {
      if (M1MainPanel* panel = MainPanel()) panel->ShowStTip(index);
    };
    hooks.StageObject = [](int index) -> engine::Transform* {
      M1MainPanel* panel = MainPanel();
      if (!panel || index < 0 || index >= static_cast<int>(panel->m_StObj.size())) return nullptr;
      auto& marker = panel->m_StObj[static_cast<size_t>(index)];
      return marker ? marker->transform() : nullptr;
    };
  }
} g_installer;

}  // namespace
