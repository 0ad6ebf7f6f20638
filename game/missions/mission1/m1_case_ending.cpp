// Case 1's part in the ending of its teaching accusation: the investigation
// window's close button, then the street's stage markers.
#include "engine/game_object.h"
#include "game/investigation/case_ending.h"
#include "game/investigation/window_analyze.h"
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
    // The teaching close comes back over the investigation window: its close
    // button is shown first, when it is open.
    hooks.GuideCloseWindow = [](CaseEndingHooks::Action then) {
      Window_Analyze* window = Window_Analyze::GetWindow();
      if (window && window->IsOpen)
        window->GuideCloseWindow(std::move(then));
      else if (then)
        then();
    };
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
