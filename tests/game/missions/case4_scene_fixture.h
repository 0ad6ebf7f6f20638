#pragma once
// Case 4 in progress, case 3 behind the player, for the tests of its scenes:
// the paragraphs a test plays are made of one line each.
#include <initializer_list>

#include "case_scene_fixture.h"
#include "game/shell/mission_manager.h"

namespace investigation_testing {

class Case4SceneTest : public CaseSceneTest {
 protected:
  void EnterCase4(std::initializer_list<const char*> paragraphs) {
    GameDataManager::set_LastMission(3);
    GameDataManager::InitMissinData(3);
    MissionManager::nowMissionName = MissionName::Mission4;
    for (const char* id : paragraphs) Paragraph(id, {"C5001_2"});
  }
};

}  // namespace investigation_testing
