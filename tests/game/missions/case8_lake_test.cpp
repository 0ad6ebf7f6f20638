// Case 8's frozen lake: the ice is swept in one sequence on its first visit
// and shown swept, with the ranger out on it, on every load after his words;
// the motorbike sends the player back onto the ice once; the ice's music
// and the shore's follow the case's values.
#include <string>
#include <vector>

#include "case_layout_fixture.h"
#include "chat_fixture.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text.h"
#include "game/missions/mission8/m8_ice_surface_panel.h"
#include "game/missions/mission8/m8_main_panel.h"
#include "game/missions/mission8/m8_motorbike_panel.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/state/language_manager.h"

namespace investigation_testing {
namespace {

// Runs the shore, the ice and the motorbike of case 8 as one small scene. The panels affect each
// other through the saved game: the ranger's words S8032, once watched, put him on both the shore
// and the ice, and the ice panel's own value steers the music. Tests write such progress first,
// call Load to rebuild the scene from it, then open panels and step time. Dialogue has to be
// tapped to its end before a sequence goes on.
constexpr const char* kLake = R"({
  "layout": "Case8Lake",
  "root": {"name": "Case8Lake", "children": [
    {"name": "MainPanel", "active": false, "components": [{"type": "M8MainPanel",
      "m_OperationName": "M8MainPanel", "m_OpenChatID": ["S8040"],
      "m_StartAnimPanel": "MainPanel/StartAnim", "m_IceOutsideRole": "MainPanel/Ranger"}],
     "children": [{"name": "StartAnim", "active": false}, {"name": "Ranger", "active": false}]},
    {"name": "M8冰面Panel", "active": false, "components": [{"type": "M8IceSurfacePanel",
      "m_OperationName": "M8冰面Panel", "m_IcePanelGo1": "M8冰面Panel/Snow",
      "m_IcePanelGo2": "M8冰面Panel/Swept", "m_IceOutsideRole": "M8冰面Panel/Ranger"}],
     "children": [{"name": "Snow"}, {"name": "Swept", "active": false},
                  {"name": "Ranger", "active": false}]},
    {"name": "MotorbikePanel", "active": false, "components": [{"type": "M8MotorbikePanel",
      "m_OperationName": "M8MotorbikePanel", "m_OpenChatID": ["S8025", "S80251"]}]}]}
})";

class Case8LakeTest : public ChatTest {
 protected:
  // Case 8 has index 7 in the game data, which counts from zero, but is named Mission8 for the
  // manager. The data and the paragraphs are set up before Load builds the panels that use them.
  void SetUp() override {
    ChatTest::SetUp();
    GameDataManager::set_LastMission(7);
    GameDataManager::InitMissinData(7);
    MissionManager::nowMissionName = MissionName::Mission8;
    for (const char* id : {"S8040", "S8024", "S8032", "S8025", "S80251"})
      Paragraph(id, {"C5001_2"});
    Load();
  }
  void Load() {
    // The old scene goes before the new one is built, so panels of two loads never stand side by
    // side. Pointers taken from the earlier scene are refreshed below.
    if (lake.root) engine::DestroyImmediate(lake.root);
    lake.Load(kLake, "Case8Lake");
    ASSERT_NE(lake.root, nullptr);
    root = lake.root;
    main = lake.At<M8MainPanel>("MainPanel");
    ice = lake.At<M8IceSurfacePanel>("M8冰面Panel");
    bike = lake.At<M8MotorbikePanel>("MotorbikePanel");
  }
  bool On(const std::string& path) const { return root->FindChild(path)->activeSelf(); }
  // Checks the snow as well as the swept ice, since showing one without hiding the other would
  // leave both on screen.
  bool SweptWithRanger() const {
    return On("M8冰面Panel/Swept") && !On("M8冰面Panel/Snow") && On("M8冰面Panel/Ranger");
  }
  // The alpha of the loading image: 1 is fully black, 0 is fully lifted.
  static float Black() { return UIRoot::Instance()->m_LoadingImageEx->color().a; }
  static std::string Music() { return SoundManager::Instance()->m_NowPlayBgName; }
  // Plays every dialogue that opens within `seconds`, tapping each to its end.
  void HearAll(double seconds) {
    // Goes in quarter seconds, so 2 seconds make eight looks. At most one dialogue is played per
    // look, and the next one in a chain is caught by a later look.
    for (double t = 0; t < seconds; t += 0.25) {
      Seconds(0.25);
      // A dialogue that is open but has not begun is left for the next look.
      if (ChatOpen() && Chat()->m_IsBegin) TapToEnd();
    }
  }

  CaseLayout lake;
  engine::GameObject* root = nullptr;
  M8MainPanel* main = nullptr;
  M8IceSurfacePanel* ice = nullptr;
  M8MotorbikePanel* bike = nullptr;
};

TEST_F(Case8LakeTest, TheFirstVisitSweepsTheIceInOneSequence) {
  ice->Open();
  EXPECT_TRUE(On("M8冰面Panel/Snow"));
  EXPECT_FALSE(On("M8冰面Panel/Swept"));
  Seconds(0.4);
  EXPECT_FALSE(ChatOpen()) << "the sequence waits half a second";
  // Brings the total to 0.6 s, just past the half second the sequence waits.
  Seconds(0.2);
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S8024");
  TapToEnd();
  // Behind the black the snow goes and the loading text says what passed.
  Seconds(1.6);
  EXPECT_FLOAT_EQ(Black(), 1.f);
  // About 2.2 s after the first words ended, the ice has been changed while the screen was black,
  // so the player doesn't see the swap.
  Seconds(0.6);
  EXPECT_TRUE(On("M8冰面Panel/Swept"));
  EXPECT_FALSE(On("M8冰面Panel/Snow"));
  EXPECT_FALSE(On("M8冰面Panel/Ranger")) << "he is found only once the black has lifted";
  EXPECT_EQ(UIRoot::Instance()->m_LoadText->text(), LanguageManager::GetText("SYS1141"));
  EXPECT_FALSE(ChatOpen());
  // By about 5.8 s after those words the black is gone and the ranger's own words have opened.
  Seconds(3.6);
  EXPECT_FLOAT_EQ(Black(), 0.f);
  EXPECT_TRUE(SweptWithRanger());
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S8032");
  // The mark is still missing while he speaks and is set only when his words end, so leaving in
  // the middle does not count as having heard him.
  EXPECT_FALSE(GameDataManager::GetOperationData("M8MainPanel_1"));
  TapToEnd();
  Frames(2);
  EXPECT_TRUE(Watched("S8032"));
  EXPECT_TRUE(GameDataManager::GetOperationData("M8MainPanel_1"));
}

TEST_F(Case8LakeTest, AReloadAfterTheRangersWordsShowsTheSweptIceOnBothPanelsWithoutTheSequence) {
  // Marks the opening animation as seen, and the next line the shore's first words, so that
  // opening the shore plays neither.
  GameDataManager::SaveOperationData("M8StartAnimPanel", "1");
  GameDataManager::SaveWatchChatData("S8040");
  // Before his words the shore shows nobody on the ice.
  main->Open();
  EXPECT_FALSE(On("MainPanel/Ranger"));
  GameDataManager::SaveWatchChatData("S8032");
  // Rebuilds the scene after the save has changed, as a real start of the case would.
  Load();
  main->Open();
  EXPECT_TRUE(On("MainPanel/Ranger"));
  ice->Open();
  EXPECT_TRUE(SweptWithRanger());
  // The sequence would speak after half a second, so 5 s of silence shows that it was never
  // started.
  Seconds(5);
  EXPECT_FALSE(ChatOpen()) << "no word of the sequence";
  EXPECT_FLOAT_EQ(Black(), 0.f);
  EXPECT_FALSE(Watched("S8024"));
}

TEST_F(Case8LakeTest, TheMotorbikeSendsThePlayerToTheIceOnlyTheFirstTime) {
  // With the ranger's words watched, the ice opens already swept and its long sequence doesn't get
  // in the way of the motorbike's chain.
  GameDataManager::SaveWatchChatData("S8032");
  Load();
  MissionManager::Instance()->OpenPanel(bike, nullptr);
  // Long enough for both of the motorbike's paragraphs, S8025 and S80251, after which the chain
  // closes it and opens the ice.
  HearAll(2);
  EXPECT_EQ(bike->m_Value(), "1");
  EXPECT_FALSE(bike->IsOpen);
  EXPECT_TRUE(ice->IsOpen);
  EXPECT_TRUE(SweptWithRanger());
  // Closed by hand, so that finding the ice closed after the next visit means it was not opened
  // again.
  ice->Btn_Close();
  // Later visits end the chain at once and stay on the motorbike.
  MissionManager::Instance()->OpenPanel(bike, nullptr);
  HearAll(2);
  EXPECT_TRUE(bike->IsOpen);
  EXPECT_FALSE(ice->IsOpen);
  // So does a load of the case after the first visit.
  bike->Btn_Close();
  // After a reload the first visit is known only from the save, so this checks that it was stored
  // and not just remembered by the panel.
  Load();
  MissionManager::Instance()->OpenPanel(bike, nullptr);
  HearAll(2);
  EXPECT_TRUE(bike->IsOpen);
  EXPECT_FALSE(ice->IsOpen);
}

TEST_F(Case8LakeTest, TheIceMusicStartsOnlyUntilTheIceIsDone) {
  struct Case {
    const char* value;
    const char* music;
  };
  for (const Case& c : {Case{"0", "dierole_s"}, Case{"1", "start_s"}}) {
    GameDataManager::SaveWatchChatData("S8032");
    // Written anew in each row, because opening the ice sets the value to "1". It goes in before
    // Load so the panel starts with it.
    GameDataManager::SaveData("M8冰面Panel", c.value);
    Load();
    // Gives both rows the same starting track: with "0" the ice replaces it, with "1" it plays on
    // untouched.
    SoundManager::Instance()->PlayBGM(SoundName::start_s, true);
    ice->Open();
    Seconds(0.5);
    EXPECT_EQ(Music(), c.music) << "value " << c.value;
    EXPECT_EQ(ice->m_Value(), "1") << "the ice is done on its first opening";
    ice->Btn_Close();
  }
}

TEST_F(Case8LakeTest, TheShoresMusicTurnsOnceTheIceWasReached) {
  GameDataManager::SaveOperationData("M8StartAnimPanel", "1");
  main->Open();
  Seconds(0.5);
  EXPECT_EQ(Music(), "start_s");
  main->Close();
  GameDataManager::SaveData("M8冰面Panel", "1");
  // The same scene is opened again without a Load, so the shore picks its music at each opening
  // from the value the ice has saved.
  main->Open();
  Seconds(0.5);
  EXPECT_EQ(Music(), "dierole_s");
}

TEST_F(Case8LakeTest, TheFirstVisitOfTheShorePlaysItsOpeningAnimation) {
  // Nothing was saved for M8StartAnimPanel here, unlike in the other shore tests, and that makes
  // this opening a first visit.
  main->Open();
  EXPECT_TRUE(main->IsOpen);
  EXPECT_TRUE(On("MainPanel/StartAnim"));
  Seconds(1);
  EXPECT_FALSE(ChatOpen()) << "the opening words wait for the animation";
  // The shore's value stays at "0" while the animation is still running, so merely opening it does
  // not finish it.
  EXPECT_EQ(main->m_Value(), "0");
}

}  // namespace
}  // namespace investigation_testing
