// The in-mission HUD: the bars, the red dots, the guide's end, the ripple,
// the facade's wait, and the HUD a case opens with.
#include "core/events/notification_center.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/rect_transform.h"
#include "engine/sequence.h"
#include "game/investigation/game_factory.h"
#include "game/shell/ui_root.h"
#include "game/shell/window_common.h"
#include "screen_fixture.h"

namespace shell_testing {
namespace {

// Opens the in-mission HUD over case 1 on a fixed clock, drives it through its button handlers,
// notifications, pointer input and saved values, then runs frames and compares positions, active
// flags and counters. Much of what the tests change lives in statics and singletons such as
// GameDataManager, WindowManager and GameFactory, so a test sets the values it depends on before
// it checks them. Waits are counted in frames, sixty to the second. The hud pointer stays in use
// after Close and a second OpenWindow, so the tests rely on the window manager keeping that same
// window.
class HudTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    SetNow(3'000'000);
    GameDataManager::set_OutGameTime(Now());
    EnterCase1();
    hud = Window_Common::OpenWindow();
    ASSERT_NE(hud, nullptr);
    Frames(1);
  }
  float ZipperY() { return hud->m_ZipperTrans->anchoredPosition().y; }
  float ButtonsY() { return hud->m_ButtonTrans->anchoredPosition().y; }
  Window_Common* hud = nullptr;
};

TEST_F(HudTest, TheBarsSwapAndAPressDuringAnAnimationIsIgnored) {
  EXPECT_FLOAT_EQ(ZipperY(), Window_Common::kZipperHidden);
  EXPECT_FLOAT_EQ(ButtonsY(), Window_Common::kButtonsHidden);
  hud->Btn_ShowButton();
  Frames(60);
  EXPECT_FLOAT_EQ(ZipperY(), Window_Common::kZipperShown);
  EXPECT_FLOAT_EQ(ButtonsY(), Window_Common::kButtonsShown);

  hud->Btn_CloseButton();
  Frames(6);
  // Six frames must leave the hide under way; were it already over, the press below would start a
  // normal reveal and the test would not reach the ignored case.
  ASSERT_TRUE(hud->BarsAnimating());
  hud->Btn_ShowButton();  // ignored: the hide goes on
  Frames(60);
  EXPECT_FLOAT_EQ(ZipperY(), Window_Common::kZipperHidden);
  EXPECT_FLOAT_EQ(ButtonsY(), Window_Common::kButtonsHidden);
  hud->Btn_ShowButton();  // after the end: the reveal from its start
  Frames(60);
  EXPECT_FLOAT_EQ(ButtonsY(), Window_Common::kButtonsShown);

  // The odd x values 5 and 7 show that ShowTop changes y alone and at once: (5, 0) becomes (5,
  // 200) and (7, 200) becomes (7, 0), with no frame run in between.
  hud->m_ZipperTrans->set_anchoredPosition({5, 0});
  hud->m_ButtonTrans->set_anchoredPosition({7, 200});
  hud->ShowTop();
  EXPECT_EQ(hud->m_ZipperTrans->anchoredPosition(), (engine::Vector2{5, 200}));
  EXPECT_EQ(hud->m_ButtonTrans->anchoredPosition(), (engine::Vector2{7, 0}));
}

TEST_F(HudTest, TheHintDotFollowsTheCasesValue) {
  EXPECT_FALSE(hud->m_TipRedIcon->activeSelf());
  hud->ShowTipRedIcon();
  EXPECT_TRUE(hud->m_TipRedIcon->activeSelf());
  EXPECT_EQ(GameDataManager::GetData("ShowTipRedIcon", ""), "1");
  hud->Close();
  Window_Common::OpenWindow();
  EXPECT_TRUE(hud->m_TipRedIcon->activeSelf());
  hud->Btn_MoreClue();
  EXPECT_FALSE(hud->m_TipRedIcon->activeSelf());
  EXPECT_EQ(GameDataManager::GetData("ShowTipRedIcon", ""), "0");
}

TEST_F(HudTest, TheInvestigationDotLightsForNewItems) {
  auto post = [] {
    NotificationCenter::Instance().DoNotificationCenter(NotificationName::RefreshRedIcon);
  };
  auto& data = GameDataManager::Instance();
  // Items the case already holds may be flagged new, and a single one would light the dot, so all
  // three lists are cleared first.
  for (auto& c : data.GetMissionClues()) c->isNew = false;
  for (auto& r : data.GetMissionRole()) r->isNew = false;
  for (auto& g : data.GetMissionGuess()) g->isNew = false;
  post();
  EXPECT_FALSE(hud->m_RedIcon->activeSelf());
  GameDataManager::Instance().AddClue("C1001", true);
  auto clue = GameDataManager::Instance().GetMissionClue("C1001");
  ASSERT_NE(clue, nullptr);
  clue->isNew = true;
  post();
  EXPECT_TRUE(hud->m_RedIcon->activeSelf());
  // The clue's flag goes off before the role is added, so the last check can pass on the role
  // alone.
  clue->isNew = false;
  post();
  EXPECT_FALSE(hud->m_RedIcon->activeSelf());
  GameDataManager::Instance().AddRole("R1001", true);
  auto role = GameDataManager::Instance().GetMissionRoleByID("R1001");
  ASSERT_NE(role, nullptr);
  role->isNew = true;
  post();
  EXPECT_TRUE(hud->m_RedIcon->activeSelf());
}

TEST_F(HudTest, TheGuidesEndGrantsByChannelAndNothingInAReplay) {
  struct Case {
    GameChannel channel;
    bool replay;
    int hpGain;
    bool giftOpens;
  };
  // Stamina starts at 10 in every row: the two free channels end at 90, the IAP channel stays at
  // 10 but still opens the gift, and a replay changes neither even on a free channel.
  for (Case c :
       {Case{GameChannel::TapTap_Free, false, 80, true},
        Case{GameChannel::IOS_Free, false, 80, true}, Case{GameChannel::TapTap_IAP, false, 0, true},
        Case{GameChannel::TapTap_Free, true, 0, false}}) {
    SCOPED_TRACE(static_cast<int>(c.channel));
    gm().m_GameChannel = c.channel;
    GameDataManager::Instance().isCaseBackGame = c.replay;
    GameDataManager::SaveSetting("GuideStep", "0");
    // A gift window left open by the row before would make the replay row fail.
    if (auto* gift = WindowManager::Instance()->FindWindow(WindowName::Window_Gift)) gift->Close();
    GameDataManager::set_HP(10);
    hud->ShowGuide();
    EXPECT_TRUE(hud->m_GuideObj->activeSelf());
    EXPECT_FALSE(hud->m_BtnImage[0]->raycastTarget);
    hud->ShowNextStep(1);
    EXPECT_TRUE(hud->m_GuideObjs[1]->activeSelf());
    EXPECT_FALSE(hud->m_GuideObjs[0]->activeSelf());
    // An index one past the last guide object ends the guide, gives the button its raycasts back
    // and saves the step, in a replay too.
    hud->ShowNextStep(static_cast<int>(hud->m_GuideObjs.size()));
    EXPECT_FALSE(hud->m_GuideObj->activeSelf());
    EXPECT_TRUE(hud->m_BtnImage[0]->raycastTarget);
    EXPECT_EQ(GameDataManager::GetSetttingData("GuideStep", std::string()), "1");
    EXPECT_EQ(GameDataManager::HP(), 10 + c.hpGain);
    auto* gift = WindowManager::Instance()->FindWindow(WindowName::Window_Gift);
    EXPECT_EQ(gift && gift->IsOpen, c.giftOpens);
  }
  GameDataManager::Instance().isCaseBackGame = false;
}

TEST_F(HudTest, TheGiftButtonWaitsForTheGuide) {
  ASSERT_TRUE(GameDataManager::IsSignToday());
  GameDataManager::SaveSetting("GuideStep", "0");
  // No HUD method is called after the setting changes; the HUD picks up GuideStep in its own
  // frame, so one has to pass before the check.
  Frames(1);
  EXPECT_FALSE(hud->m_GiftBtnObj->activeSelf());
  GameDataManager::SaveSetting("GuideStep", "1");
  Frames(1);
  EXPECT_TRUE(hud->m_GiftBtnObj->activeSelf());
}

TEST_F(HudTest, ARippleMarksATapOnTheSceneButNotOnAButton) {
  auto tap = [this](engine::Vector2 at) {
    engine::Input::SetPointer(at, true);
    Frames(1);
    engine::Input::SetPointer(at, false);
    Frames(1);
  };
  // In a case the title screen is gone; only the HUD is over the scene.
  WindowManager::Instance()->CloseAllWindow();
  Window_Common::OpenWindow();
  auto ripple = hud->m_ClickEffectTrans.get();
  engine::Vector3 before = ripple->position();
  // Bottom right of the screen: nothing of the interface is there.
  tap({1200, 40});
  EXPECT_FLOAT_EQ(ripple->position().x, 1200);
  EXPECT_FLOAT_EQ(ripple->position().y, 40);
  EXPECT_TRUE(hud->clickSequence()->IsPlaying() || hud->clickSequence()->IsComplete());

  ripple->set_position(before);
  auto corners = engine::RectTransform::Of(hud->m_ZipperTrans->gameObject())->GetWorldCorners();
  tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  EXPECT_EQ(ripple->position(), before);
}

TEST_F(HudTest, TheFacadesWaitRunsOnlyWhileTheHudIsOpen) {
  GameFactory::interstitialAdWaitTime = 2;
  GameFactory::isInterstitialWaitTimeOK = false;
  GameFactory::waitTime = 30;
  Frames(60);
  // Sixty frames are one second, taking 2 down to 1; the 0.05 allows about three frames of drift.
  EXPECT_NEAR(GameFactory::interstitialAdWaitTime, 1, 0.05);
  hud->Close();
  // Two seconds closed would use up the remaining second if the wait still ran.
  Frames(120);
  EXPECT_NEAR(GameFactory::interstitialAdWaitTime, 1, 0.05);
  Window_Common::OpenWindow();
  Frames(70);
  EXPECT_TRUE(GameFactory::isInterstitialWaitTimeOK);
  EXPECT_FLOAT_EQ(GameFactory::interstitialAdWaitTime, 30);
  GameFactory::ResetForTests();
}

TEST_F(HudTest, OpeningCaseOneShowsTheHudWithTheCountersOfTheSave) {
  hud->Close();
  // Four different numbers, so a label showing another counter's value fails.
  GameDataManager::set_Gold(17);
  GameDataManager::set_TipNum(4);
  GameDataManager::set_Tickets(2);
  GameDataManager::set_HP(61);
  GameDataManager::SaveGuideData("GuideOK");
  gm().StartMission(0, nullptr, false);
  for (int i = 0; i < 400 && !gm().IsGameStart; ++i) Frames(1);
  ASSERT_TRUE(gm().IsGameStart);
  ASSERT_TRUE(hud->IsOpen);
  engine::GameObject* root = hud->gameObject();
  EXPECT_EQ(TextAt(root, "Counters/Gold/Value"), "17");
  EXPECT_EQ(TextAt(root, "Counters/Tips/Value"), "4");
  EXPECT_EQ(TextAt(root, "Counters/Tickets/Value"), "2");
  EXPECT_EQ(TextAt(root, "Counters/HP/Value"), "61/" + std::to_string(GameDataManager::maxHp));
}

}  // namespace
}  // namespace shell_testing
