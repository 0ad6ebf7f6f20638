#pragma once
// Case 10 in progress, case 9 behind the player, for the tests of its
// scenes: what is playing, and a paragraph played to its end.
#include <string>

#include "case_scene_fixture.h"
#include "game/shell/mission_manager.h"

namespace investigation_testing {

class Case10SceneTest : public CaseSceneTest {
 protected:
  void SetUp() override {
    CaseSceneTest::SetUp();
    GameDataManager::set_LastMission(9);
    GameDataManager::InitMissinData(9);
    MissionManager::nowMissionName = MissionName::Mission10;
  }
  std::string Playing() { return ChatOpen() ? Chat()->m_ParagraphId : ""; }
  // Plays what is playing to its end and says which paragraph it was.
  std::string Heard() {
    const std::string id = Playing();
    TapToEnd(40);
    Frames(1);
    return id;
  }
};

}  // namespace investigation_testing
