// Case 10's part in the ending of its accusation: the finale starts.
#include "game/investigation/case_ending.h"
#include "game/missions/mission10/m10_end_panel.h"
#include "game/missions/mission10/m10_main_panel.h"
#include "game/shell/mission_manager.h"

namespace {

struct Installer {
  Installer() {
    CaseEnding().StartFinale = [] {
      MissionManager* manager = MissionManager::Instance();
      if (!manager) return;
      if (auto* finale = dynamic_cast<M10EndPanel*>(manager->GetPanelByName(M10MainPanel::kFinale)))
        finale->StartGame();
    };
  }
} g_installer;

}  // namespace
