#pragma once
// Case 7 made the current case on the booted game, with its rooms built from
// a small layout of the test's own and the paragraphs its scripts play.
#include <string>

#include "case_scene_fixture.h"
#include "game/shell/mission_manager.h"
#include "game/state/game_data_manager.h"

namespace investigation_testing {

class Case7Test : public CaseSceneTest {
 protected:
  void SetUp() override {
    CaseSceneTest::SetUp();
    GameDataManager::InitMissinData(6);
    MissionManager::nowMissionName = MissionName::Mission7;
    for (const char* id :
         {"S8007", "S8008", "S8010", "S8012", "S8013", "S8017", "S8020", "S8021", "S6012"})
      Paragraph(id, {"C5001_2"});
  }
  engine::GameObject* At(const std::string& path) const { return root->FindChild(path); }
  bool Active(const std::string& path) const { return At(path)->activeSelf(); }
  static void Hold(const std::string& clueId) { GameDataManager::Instance().AddClues({clueId}); }
  // The paragraph playing now, played to its end; empty when none plays.
  std::string PlayOne() {
    if (!ChatOpen()) return "";
    std::string id = Chat()->m_ParagraphId;
    TapToEnd();
    Frames(1);
    return id;
  }
};

}  // namespace investigation_testing
