// The canvas root's black overlays and banner, and the ways into the
// detective room through them.
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text.h"
#include "game/shell/init_panel.h"
#include "game/shell/mission_manager.h"
#include "game/shell/panel_base.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/window_manager.h"
#include "game/state/game_data_manager.h"
#include "shell_fixture.h"

namespace {

// The fixture leaves every test on the start screen with the boot finished, so overlays and
// windows that change later do so through the test's own calls.
class TransitionsTest : public shell_testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Boot();
    ASSERT_TRUE(StepUntil([this] { return root().isInitDone(); }));
    // Past the logo, so that no window opens by itself during the test.
    ASSERT_TRUE(StepUntil([this] { return Shown("StartBtn"); }));
    Seconds(3);
  }
  bool HubOpen() const { return InitPanel::Instance()->m_DetectivePanel->IsOpen; }
  bool IntroShown() const { return InitPanel::Instance()->m_StartM1Panel->activeSelf(); }
  // Alpha of the second overlay. ShowBlackEx drives this one, while ShowBlack and HideBlack drive
  // m_LoadingBg, so a test has to look at the right image.
  float BlackEx() const { return root().m_LoadingImageEx->color().a; }
};

TEST_F(TransitionsTest, ShowBlackRunsItsWorkOneFrameAfterTheFade) {
  int calls = 0;
  root().ShowBlack(false, [&] { ++calls; });
  // Taps are blocked from the call itself, not from the end of the fade.
  EXPECT_TRUE(root().m_LoadingBg->raycastTarget);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(root().m_LoadingBg->color().a, 1);
  // The overlay is already opaque here, yet the work waits one more frame, so whatever it changes
  // stays behind a full black.
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);
  root().HideBlack(false, [&] { ++calls; });
  Seconds(0.5);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(root().m_LoadingBg->raycastTarget);
}

TEST_F(TransitionsTest, ImmediateBlackScreensCallBackBeforeReturning) {
  int calls = 0;
  // ShowBlackEx takes a duration, where 0 means at once, while ShowBlack and HideBlack take a
  // flag. No frame is stepped in this test, so each count proves a synchronous callback.
  root().ShowBlackEx(0, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(BlackEx(), 1);
  root().ShowBlack(true, [&] { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_FLOAT_EQ(root().m_LoadingBg->color().a, 1);
  root().HideBlack(true, [&] { ++calls; });
  EXPECT_EQ(calls, 3);
  EXPECT_FLOAT_EQ(root().m_LoadingBg->color().a, 0);
}

TEST_F(TransitionsTest, TheTopBannerStaysThreeSecondsAfterTheLastCall) {
  root().ShowTopText("one");
  Seconds(2);
  // The second call restarts the three seconds: hiding is due at 5 s, and the checks fall at 4.9 s
  // and 5.1 s. If the first call's time still counted, the banner would be gone at 3 s.
  root().ShowTopText("two");
  Seconds(2.9);
  EXPECT_TRUE(root().m_TopText->enabled());
  EXPECT_EQ(root().m_TopText->text(), "two");
  Seconds(0.2);
  EXPECT_FALSE(root().m_TopText->enabled());
  EXPECT_FALSE(root().m_TopMaskBg->enabled());
}

TEST_F(TransitionsTest, FirstStartPlaysTheIntroInsteadOfOpeningTheRoom) {
  int calls = 0;
  InitPanel::Instance()->ShowPanel([&] { ++calls; }, "");
  // The callback is due at one second. The two waits bracket it, at 0.99 s and 1.01 s.
  Seconds(0.99);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(IntroShown());
  Seconds(0.02);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(IntroShown());
  EXPECT_EQ(SoundManager::Instance()->m_NowPlayBgName, "M1M2Narrative");
  EXPECT_FALSE(WindowManager::Instance()->FindWindow(WindowName::Window_Start)->IsOpen);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(BlackEx(), 0);
  // Waits well past the time at which the room would otherwise have opened, so a late opening is
  // caught too.
  Seconds(2);
  EXPECT_FALSE(HubOpen());
}

TEST_F(TransitionsTest, AfterTheIntroTheRoomOpensATenthOfASecondAfterTheBlack) {
  InitPanel::Instance()->m_StartM1Panel->SetActive(true);
  GameDataManager::set_IsNarrativeOk(true);
  // hubAtCall starts as the opposite of what is expected, so the test also fails if the callback
  // never runs.
  bool hubAtCall = true, introAtCall = false;
  InitPanel::Instance()->ShowPanel(
      [&] {
        hubAtCall = HubOpen();
        introAtCall = IntroShown();
      },
      "");
  // The screen is black at 0.5 s and the room opens at about 0.6 s, so the checks sit at 0.45,
  // 0.51, 0.60 and 0.62 s.
  Seconds(0.45);
  EXPECT_TRUE(IntroShown());  // visible until the screen is black
  Seconds(0.06);
  EXPECT_FALSE(IntroShown());
  EXPECT_FALSE(introAtCall);
  EXPECT_FALSE(hubAtCall);  // the caller runs in the black, before the room
  EXPECT_FALSE(HubOpen());
  Seconds(0.09);
  EXPECT_FALSE(HubOpen());
  Seconds(0.02);
  EXPECT_TRUE(HubOpen());
  Seconds(0.5);
  EXPECT_FLOAT_EQ(BlackEx(), 0);
}

TEST_F(TransitionsTest, ATextOnTheBlackSlowsBothWaysAndIsKeptForTheNextEntry) {
  GameDataManager::set_IsNarrativeOk(true);
  InitPanel::Instance()->ShowPanel(nullptr, "第一章");
  EXPECT_EQ(root().m_LoadText->text(), "第一章");
  EXPECT_FLOAT_EQ(root().m_LoadingBg->color().a, 1);  // the first overlay at once
  // With a text the fade takes about 1.5 s instead of 0.5 s. At 1.45 s it is still unfinished, and
  // at 1.65 s the tenth of a second after it has passed as well.
  Seconds(1.45);
  EXPECT_FALSE(HubOpen());
  EXPECT_LT(BlackEx(), 1);
  Seconds(0.2);
  EXPECT_TRUE(HubOpen());
  EXPECT_FLOAT_EQ(root().m_LoadingBg->color().a, 0);
  Seconds(1.6);
  EXPECT_FLOAT_EQ(BlackEx(), 0);
  // GoNext without a new ShowPanel shows the same text again.
  InitPanel::Instance()->GoNext(nullptr);
  EXPECT_EQ(root().m_LoadText->text(), "第一章");
}

TEST_F(TransitionsTest, GoingBackToTheRoomLeavesTheCaseReplayAndClosesWhatWasOpen) {
  GameDataManager::set_IsNarrativeOk(true);
  GameDataManager::Instance().isCaseBackGame = true;
  WindowManager::Instance()->OpenWindow(WindowName::Window_CW);
  bool windowOpenAtCall = true;
  InitPanel::Instance()->GoNext([&] {
    windowOpenAtCall = WindowManager::Instance()->FindWindow(WindowName::Window_CW)->IsOpen;
  });
  // Checked before any frame runs: the replay flag is cleared inside GoNext, not after the fade.
  EXPECT_FALSE(GameDataManager::Instance().isCaseBackGame);
  Seconds(0.7);
  EXPECT_FALSE(windowOpenAtCall);
  EXPECT_FALSE(MissionManager::Instance()->m_MissionNow);
  EXPECT_TRUE(HubOpen());
}

}  // namespace
