// Case 3's part in the ending of its accusation: the rain over the case stops.
#include "engine/game_object.h"
#include "game/investigation/case_ending.h"
#include "game/missions/mission3/mission3.h"
#include "game/shell/mission_manager.h"

namespace {

struct Installer {
  Installer() {
    CaseEnding().HideRain = [] {
      MissionManager* manager = MissionManager::Instance();
      auto* mission = manager ? dynamic_cast<Mission3*>(manager->m_MissionNow.get()) : nullptr;
      if (mission && mission->m_Rain) mission->m_Rain->SetActive(false);
    };
  }
} g_installer;

}  // namespace
