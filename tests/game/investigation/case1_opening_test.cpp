// Case 1 opened for real: its street paragraph and the spot that follows,
// the low-stamina tutorial the state store starts, and the stage marker a
// reason opens.
#include "chat_fixture.h"
#include "engine/rect_transform_utility.h"
#include "game/investigation/game_factory.h"
#include "game/investigation/guide.h"
#include "game/shell/game_manager.h"
#include "game/shell/mission_manager.h"
#include "game/shell/panel_base.h"
#include "game/shell/window_common.h"
#include "game/shell/window_manager.h"

namespace investigation_testing {
namespace {

class Case1OpeningTest : public ChatTest {
 protected:
  // The mission starts over several frames, so this waits for the started flag and then gives the
  // scene two more frames. A failed wait leaves only this helper, not the test that called it.
  void OpenCase() {
    gm().StartMission(0, nullptr, false);
    ASSERT_TRUE(StepUntil([this] { return gm().IsGameStart; }));
    Frames(2);
  }
  static bool SpotShown() { return Guide::Instance()->gameObject()->activeInHierarchy(); }
};

TEST_F(Case1OpeningTest, TheStreetParagraphPlaysOnceThenTheReasonButtonIsTaught) {
  OpenCase();
  ASSERT_TRUE(StepUntil([] { return ChatOpen(); }, 5));
  EXPECT_EQ(Chat()->m_ParagraphId, "S6003");
  TapToEnd();
  // Its end rules: the suspect it introduces, then its clue.
  while (!RevealShown().empty()) CloseReveal();
  EXPECT_FALSE(SpotShown()) << "the HUD settles first";
  // The spot is held back for about a second after the last reveal closes, and 1.1 s takes the
  // test past that.
  Seconds(1.1);
  ASSERT_TRUE(SpotShown());
  EXPECT_EQ(Guide::Instance()->m_GuideName, "guide13");
  EXPECT_TRUE(GameDataManager::GetWatchChatData("S6003"));
  // Finishes the spot so that it is not still up when the case is closed and opened again.
  Guide::Instance()->Complete();

  MissionManager::Instance()->CloseMissionNow();
  Frames(2);
  OpenCase();
  Seconds(3);
  EXPECT_FALSE(ChatOpen()) << "watched: the street opens quietly";
}

TEST_F(Case1OpeningTest, LowStaminaStartsTheStaminaTutorialOnceNoDialogueIsOpen) {
  // Marking the street paragraph as watched keeps it from opening and taking the dialogue this
  // test needs.
  GameDataManager::SaveWatchChatData("S6003");
  Paragraph("S9200", {"C5001_2"});
  OpenCase();
  GameFactory::StartChat("S9200", nullptr, false);
  // Stamina drops while S9200 is open. The tutorial has to wait, then start after the dialogue
  // ends without any further change of stamina.
  GameDataManager::set_HP(10);
  Seconds(2);
  EXPECT_EQ(Chat()->m_ParagraphId, "S9200") << "not over a dialogue";
  EXPECT_FALSE(GameDataManager::Instance().guideing);
  TapToEnd();
  Seconds(2);
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S5001");
  EXPECT_TRUE(GameDataManager::Instance().guideing);
}

TEST_F(Case1OpeningTest, TheStaminaTutorialIsPlayedThroughTheCounterAndTheStore) {
  GameDataManager::SaveWatchChatData("S6003");
  OpenCase();
  Seconds(1);
  GameDataManager::set_HP(10);
  ASSERT_TRUE(StepUntil([] { return ChatOpen(); }, 3));
  // Each id names a spot and its saved guide step; the first two also name the paragraph played
  // before the spot.
  const char* steps[] = {"S5001", "S5002", "S5003"};
  for (const char* step : steps) {
    TapToEnd();  // the paragraph before the spot (S5001, S5002)
    ASSERT_TRUE(SpotShown()) << step;
    ASSERT_EQ(Guide::Instance()->m_GuideName, step);
    // A tap at the spot's centre reaches the element tagged for it.
    engine::PointerEventData tap;
    // The target is stored in the guide's local space, while a pointer event carries a screen
    // position, so it is converted first.
    tap.position = engine::RectTransformUtility::LocalPointToScreenPoint(
        Guide::Instance()->m_Trans.get(), Guide::Instance()->m_TargetPos);
    Guide::Instance()->OnPointerClick(tap);
    // The step counts as done only once it is saved, and the next pass expects the following spot.
    EXPECT_TRUE(GameDataManager::GetGuideData(step, false)) << step;
    Frames(2);
  }
  EXPECT_FALSE(SpotShown());
  EXPECT_TRUE(GameDataManager::GetSetttingData("ShowGuideHP", false));
  WindowBase* store = WindowManager::Instance()->FindWindow(WindowName::Window_Store);
  // A closed window can still be found, so the store must exist and report itself as not open.
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->IsOpen) << "the last spot closed the store";
}

TEST_F(Case1OpeningTest, ReasonR1114ShowsTheFirstStageMarker) {
  GameDataManager::SaveWatchChatData("S6003");
  OpenCase();
  PanelBase* main = MissionManager::Instance()->GetPanelByName("MainPanel");
  ASSERT_NE(main, nullptr);
  engine::GameObject* marker = main->gameObject()->FindChild("St0");
  ASSERT_NE(marker, nullptr);
  // The reason just before R1114 must leave the marker hidden, which shows that unlocking just any
  // reason is not enough.
  GameFactory::UnLockPanelByReasonID("R1113");
  EXPECT_FALSE(marker->activeSelf());
  GameFactory::UnLockPanelByReasonID("R1114");
  EXPECT_TRUE(marker->activeSelf());
  // The stage is also recorded in the operation data, not merely shown on the panel.
  EXPECT_TRUE(GameDataManager::GetOperationData("M1_0st"));
}

}  // namespace
}  // namespace investigation_testing
