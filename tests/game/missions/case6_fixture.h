#pragma once
// Case 6 open in its own slot on the booted game: its paragraphs are one
// line each with no end rules, so the tests tap through them quickly.
#include <string>
#include <vector>

#include "case_scene_fixture.h"
#include "engine/image.h"
#include "game/missions/mission6/mission6.h"
#include "game/shell/mission_manager.h"
#include "game/shell/window_manager.h"
#include "game/state/game_data_manager.h"

namespace investigation_testing {

class Case6Test : public CaseSceneTest {
 protected:
  void SetUp() override {
    CaseSceneTest::SetUp();
    // Nothing of the boot's screens over the case: taps reach its rooms.
    WindowManager::Instance()->CloseAllWindow();
    GameDataManager::InitMissinData(5);
    MissionManager::nowMissionName = MissionName::Mission6;
    for (const char* id :
         {"S7001", "S7002", "S7003", "S7004", "S7005", "S7006", "S7007", "S7008", "S7009", "S7010",
          "S7011", "S7012", "S7013", "S7014", "S7015", "S7016", "S7017", "S7018", "S7019", "S7020",
          "S7021", "S7022", "S7024", "S7025", "S7026", "S7027", "S7028", "S7029", "SLamp"})
      Paragraph(id, {"C5001_2"});
  }
  void TearDown() override {
    if (MissionManager* manager = MissionManager::Instance()) manager->m_MissionNow = {};
    CaseSceneTest::TearDown();
  }
  // The case root of the scene built, as the open case.
  void OpenAsCase() {
    if (auto* mission = root->GetComponent<Mission6>())
      MissionManager::Instance()->m_MissionNow = engine::Ref<MissionBase>(mission);
  }
  // Plays every paragraph that starts, in order, until none is left.
  std::vector<std::string> PlayThrough(int limit = 20, int framesBetween = 2) {
    std::vector<std::string> played;
    for (int i = 0; i < limit && ChatOpen(); ++i) {
      played.push_back(Chat()->m_ParagraphId);
      TapToEnd();
      Frames(framesBetween);
    }
    return played;
  }
  bool Active(const std::string& path) const {
    engine::GameObject* o = root->FindChild(path);
    return o && o->activeInHierarchy();
  }
  float BlackEx() const { return UIRoot::Instance()->m_LoadingImageEx->color().a; }
  static void Watch(std::initializer_list<const char*> ids) {
    for (const char* id : ids) GameDataManager::SaveWatchChatData(id);
  }
};

}  // namespace investigation_testing
