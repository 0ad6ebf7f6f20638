// Case 4's part in the end of its accusation: the harbour's shooting game.
#include "game/investigation/case_ending.h"
#include "game/missions/mission4/m4_port_panel.h"
#include "game/shell/mission_manager.h"

namespace {

struct Installer {
  Installer() {
    CaseEnding().StartPortGame = [] {
      MissionManager* manager = MissionManager::Instance();
      if (auto* port = dynamic_cast<M4PortPanel*>(manager ? manager->GetPanelByName("M4PortPanel")
                                                          : nullptr))
        port->StartGame();
    };
  }
} g_installer;

}  // namespace
