// The case scene bases: a saved case replays what its finished clues
// changed, a finished clue applies every record of it, and the panels and
// pop-ups that start a dialogue when they open.
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout.h"
#include "game/shell/investigation_hooks.h"
#include "game/shell/mission_base.h"
#include "game/shell/panel_base.h"
#include "game/shell/pop_base.h"
#include "game/shell/ui_root.h"
#include "game/shell/widgets/extension.h"
#include "game/shell/window_common.h"
#include "game/state/game_data_manager.h"
#include "screen_fixture.h"

namespace shell_testing {
namespace {

// Case 1's clues: C1001 is analysed, C1002 is asked about. Each record
// changes the scene; C1002's record takes back the door C1001 opened, so
// the order of the clue list shows in the result.
constexpr const char* kCaseLayout = R"({
  "layout": "ReplayCase",
  "root": {"name": "ReplayCase",
    "components": [{"type": "MissionBase", "m_AnalyzeOkItem": [
      {"m_ClueID": "C1001", "m_ObjActiveTrue": ["Door"], "m_ObjActiveFalse": ["Lamp"],
       "m_RayCastFalseImages": ["Drawer"], "m_RayCastTrueImages": ["Safe"],
       "m_InVisiableImages": ["Stain"], "m_VisiableImages": ["Note"]},
      {"m_ClueID": "C1001", "m_ObjActiveTrue": ["Window"]},
      {"m_ClueID": "C1002", "m_ObjActiveFalse": ["Door"]}]}],
    "children": [
      {"name": "Door", "active": false},
      {"name": "Lamp"},
      {"name": "Window", "active": false},
      {"name": "Drawer", "components": [{"type": "Image"}]},
      {"name": "Safe", "components": [{"type": "Image", "raycastTarget": false}]},
      {"name": "Stain", "components": [{"type": "Image"}]},
      {"name": "Note", "components": [{"type": "Image", "color": [1, 1, 1, 0]}]},
      {"name": "ChatRoom", "active": false, "components": [{"type": "PanelOpenChatBase"}]},
      {"name": "ChatPop", "active": false, "components": [{"type": "PopOpenChatBase"}]}]}
})";

struct Scene {
  engine::GameObject* root = nullptr;
  MissionBase* mission = nullptr;
  bool Active(const char* name) const { return root->FindChild(name)->activeSelf(); }
  engine::Image* Image(const char* name) const {
    return root->FindChild(name)->GetComponent<engine::Image>();
  }
};

class SceneBasesTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    saved = Investigation().StartChat;
    Investigation().StartChat = [this](const std::string& id, InvestigationHooks::ChatEnd end,
                                       bool isSave) {
      started.push_back(id);
      saves.push_back(isSave);
      lastEnd = std::move(end);
    };
    // Past the tutorial, so a case's values are read back from its file.
    GameDataManager::SaveGuideData("GuideOK");
    EnterCase1();
  }
  void TearDown() override {
    Investigation().StartChat = saved;
    ScreenTest::TearDown();
  }
  // Builds the case layout under the mission layer, as its opening does.
  Scene Build() {
    std::string error;
    layout = engine::Layout::Parse(kCaseLayout, "ReplayCase", &error);
    EXPECT_NE(layout, nullptr) << error;
    Scene s;
    if (!layout) return s;
    engine::LayoutInstance instance =
        layout->Instantiate(UIRoot::Instance()->m_MissionPanel->gameObject());
    EXPECT_TRUE(instance) << instance.error;
    s.root = instance.root;
    s.mission = s.root ? s.root->GetComponent<MissionBase>() : nullptr;
    return s;
  }
  // Case 1's clues with their finished states, saved, then read back.
  static void SaveClues(int analyse1001, int ask1001, int analyse1002, int ask1002) {
    auto& data = GameDataManager::Instance();
    data.AddClue("C1001", true);
    data.AddClue("C1002", true);
    // The slot holds its own copies of the table's rows.
    auto clues = data.GetMissionClues();
    ASSERT_EQ(clues.size(), 2u);
    ASSERT_EQ(clues[0]->ID, "C1001");
    clues[0]->StateAnalyze = analyse1001, clues[0]->StateAsk = ask1001;
    clues[1]->StateAnalyze = analyse1002, clues[1]->StateAsk = ask1002;
    data.SaveMissionClues();
    GameDataManager::InitMissinData(0);
  }

  std::shared_ptr<const engine::Layout> layout;
  decltype(InvestigationHooks::StartChat) saved;
  std::vector<std::string> started;
  std::vector<bool> saves;
  InvestigationHooks::ChatEnd lastEnd;
};

TEST_F(SceneBasesTest, ReopeningASavedCaseReplaysEveryFinishedClueInListOrder) {
  struct Case {
    const char* name;
    int analyse1001, ask1001, analyse1002, ask1002;
    bool flag1001, flag1002;
    bool door, lamp, window;
  };
  const Case cases[] = {
      // C1001's records, then C1002's, which closes the door again.
      {"both finished", 1, 0, 0, 1, true, true, false, false, true},
      {"only the analysis", 1, 0, 0, 0, true, false, true, false, true},
      // A state of the other kind does not count.
      {"states of the wrong kind", 0, 1, 1, 0, false, false, false, true, false},
      {"nothing finished", 0, 0, 0, 0, false, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameDataManager::InitMissinData(0);
    for (const char* id : {"AnalzeOkC1001", "AnalzeOkC1002"})
      GameDataManager::SaveOperationData(id, "0");
    SaveClues(c.analyse1001, c.ask1001, c.analyse1002, c.ask1002);
    Scene s = Build();
    ASSERT_NE(s.mission, nullptr);
    s.mission->Init(MissionName::Mission1);
    EXPECT_EQ(s.mission->m_MissionName, MissionName::Mission1);
    EXPECT_EQ(GameDataManager::GetOperationData("AnalzeOkC1001"), c.flag1001);
    EXPECT_EQ(GameDataManager::GetOperationData("AnalzeOkC1002"), c.flag1002);
    EXPECT_EQ(s.Active("Door"), c.door);
    EXPECT_EQ(s.Active("Lamp"), c.lamp);
    EXPECT_EQ(s.Active("Window"), c.window);
    engine::DestroyImmediate(s.root);
  }
}

TEST_F(SceneBasesTest, AFinishedClueAppliesEveryRecordOfItAndSavesItsFlag) {
  Scene s = Build();
  ASSERT_NE(s.mission, nullptr);
  s.mission->Init(MissionName::Mission1);  // no clue is held yet
  ASSERT_FALSE(s.Active("Door"));
  // Fades still running on the two images must not undo the change.
  Extension::Show(s.Image("Stain"));
  Extension::Hide(s.Image("Note"));
  Frames(2);
  s.mission->AnalyzeOk("C1001");
  Frames(2);
  // Both records of C1001; C1002's is left alone.
  EXPECT_TRUE(s.Active("Door"));
  EXPECT_TRUE(s.Active("Window"));
  EXPECT_FALSE(s.Active("Lamp"));
  EXPECT_FALSE(s.Image("Drawer")->raycastTarget);
  EXPECT_TRUE(s.Image("Safe")->raycastTarget);
  EXPECT_FLOAT_EQ(s.Image("Stain")->color().a, 0);
  EXPECT_FLOAT_EQ(s.Image("Note")->color().a, 1);
  EXPECT_TRUE(GameDataManager::GetOperationData("AnalzeOkC1001"));
  // The flag is in the case's file: a fresh read of the slot still has it.
  GameDataManager::InitMissinData(0);
  EXPECT_TRUE(GameDataManager::GetOperationData("AnalzeOkC1001"));
  EXPECT_FALSE(GameDataManager::GetOperationData("AnalzeOkC1002"));
}

TEST_F(SceneBasesTest, ChatPanelsAndPopUpsStartTheirDialogueUnlessWatchedOrEmpty) {
  struct Case {
    const char* name;
    const char* paragraph;
    bool isSave, watched, starts;
  };
  const Case cases[] = {
      {"new paragraph", "P1001", true, false, true},
      {"watched, saved", "P1002", true, true, false},
      {"watched, not saved", "P1003", false, true, true},
      {"one character", "P", true, false, false},
      {"one wide character", "\u6848", true, false, false},
      {"empty", "", false, false, false},
  };
  for (bool pop : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(pop ? "pop-up: " : "panel: ") + c.name);
      Scene s = Build();
      ASSERT_NE(s.mission, nullptr);
      if (c.watched) GameDataManager::SaveWatchChatData(c.paragraph);
      started.clear();
      saves.clear();
      lastEnd = nullptr;
      int ended = 0;
      if (pop) {
        auto* p = s.root->FindChild("ChatPop")->GetComponent<PopOpenChatBase>();
        p->m_ParagraphId = c.paragraph;
        p->m_IsSave = c.isSave;
        p->ChatEndCall.AddListener([&] { ++ended; });
        p->Open();
        EXPECT_TRUE(p->gameObject()->activeSelf());
      } else {
        auto* p = s.root->FindChild("ChatRoom")->GetComponent<PanelOpenChatBase>();
        p->m_ParagraphId = c.paragraph;
        p->m_IsSave = c.isSave;
        p->m_IsShowTipRedIcon = false;
        p->ChatEndCall.AddListener([&] { ++ended; });
        p->Open();
        EXPECT_TRUE(p->IsOpen);
      }
      if (c.starts) {
        EXPECT_EQ(started, std::vector<std::string>{c.paragraph});
        EXPECT_EQ(saves, std::vector<bool>{c.isSave});
        ASSERT_TRUE(lastEnd);
        lastEnd(c.paragraph);
        EXPECT_EQ(ended, 1);
      } else {
        EXPECT_TRUE(started.empty());
        EXPECT_EQ(ended, 0);
      }
      engine::DestroyImmediate(s.root);
    }
  }
}

TEST_F(SceneBasesTest, AChatPanelLightsTheHintDotUntilItsFlagIsSet) {
  Window_Common* hud = Window_Common::OpenWindow();
  ASSERT_NE(hud, nullptr);
  Frames(1);
  Scene s = Build();
  auto* panel = s.root->FindChild("ChatRoom")->GetComponent<PanelOpenChatBase>();
  ASSERT_FALSE(hud->m_TipRedIcon->activeSelf());
  panel->Open();
  EXPECT_TRUE(hud->m_TipRedIcon->activeSelf());
  // Once the case's flag named like the panel is set, no dot.
  hud->Btn_MoreClue();
  ASSERT_FALSE(hud->m_TipRedIcon->activeSelf());
  GameDataManager::SaveOperationData("ChatRoom", "1");
  panel->Close();
  panel->Open();
  EXPECT_FALSE(hud->m_TipRedIcon->activeSelf());
  // Switched off in the layout: never.
  GameDataManager::SaveOperationData("ChatRoom", "0");
  panel->m_IsShowTipRedIcon = false;
  panel->Close();
  panel->Open();
  EXPECT_FALSE(hud->m_TipRedIcon->activeSelf());
}

}  // namespace
}  // namespace shell_testing
