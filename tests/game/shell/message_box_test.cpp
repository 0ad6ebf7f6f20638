// The message box: each preset's texts and buttons, what its buttons do and
// the two video countdowns.
#include <functional>

#include "core/zelkor_tools_time.h"
#include "engine/application.h"
#include "engine/image.h"
#include "game/shell/ui_root.h"
#include "game/shell/widgets/app_const.h"
#include "game/shell/window_cw.h"
#include "game/shell/window_store.h"
#include "game/state/language_manager.h"
#include "platform/ad_sdk.h"
#include "screen_fixture.h"
#include "sdk/ad_manager.h"

namespace shell_testing {
namespace {

// Opens the shared message box, applies a preset, checks the texts and the button layout, then
// presses a button and checks what follows in gold, windows, links or callbacks. Box() hands back
// the one window again on a second call, so a pointer taken earlier stays usable, and old text or
// settings could carry over between presets. Wording is checked against literal English in the
// preset table, while several other tests look the text up by id here. Video results come from the
// ad SDK's thread, so the reward test waits for it and runs a frame before it reads gold.
std::string T(const std::string& id) {
  return LanguageManager::GetText(id);
}

class MessageBoxTest : public ScreenTest {
 protected:
  // The null check does not stop the test, because an ASSERT cannot be used in a function that
  // returns a value; a null box would be dereferenced by the caller.
  Window_CW* Box() {
    Window_CW* box = Window_CW::OpenWindow();
    EXPECT_NE(box, nullptr);
    return box;
  }
  engine::GameObject* root(Window_CW* box) { return box->gameObject(); }
  std::string Title(Window_CW* b) { return b->m_CWTitleText->text(); }
  std::string Content(Window_CW* b) { return b->m_CWContent->text(); }
  bool OkLayout(Window_CW* b) { return b->m_CWOkGo->activeSelf() && !b->m_CWYNGo->activeSelf(); }
  bool YesNoLayout(Window_CW* b) { return !b->m_CWOkGo->activeSelf() && b->m_CWYNGo->activeSelf(); }
  // The ad SDK reports from its own thread; the results run the next frame.
  void VideoDone() {
    // The wait must come first: a frame run while the SDK thread is still busy could pass before
    // the result is queued, and the checks would read the old values.
    platform::AdSdk::Get().WaitIdle();
    Frames(1);
  }
};

struct PresetCase {
  const char* name;
  std::function<void(Window_CW*)> apply;
  std::string title, content;
  bool yesNo;
  std::string firstLabel;  // OK, or Yes
};

// The English texts, written out.
TEST_F(MessageBoxTest, EveryPresetWritesItsTextsAndPicksItsButtons) {
  // Counts go into the text as they are, except that -1 reads as unlimited: ShowGetTip(0) gives 0
  // hints and ShowGetTip(-1) gives unlimited hints.
  std::vector<PresetCase> cases = {
      {"TicketsNotEnough", [](Window_CW* b) { b->ShowTicketsNotEnough(); }, "Hint",
       "Not enough tickets", false, "Go to the store"},
      {"GoldNotEnough", [](Window_CW* b) { b->ShowGoldNotEnough(); }, "Hint", "Not enough gold",
       false, "Go to the store"},
      {"HpNotEnough", [](Window_CW* b) { b->ShowHpNotEnough(); }, "Hint", "Not enough stamina",
       false, "Go to the store"},
      {"TipNumNotEnough", [](Window_CW* b) { b->ShowTipNumNotEnough(); }, "Hint",
       "Not enough hints", false, "Go to the store"},
      {"GetTicket", [](Window_CW* b) { b->ShowGetTicket(4); }, "Congratulations",
       "You got 4 tickets", false, "OK"},
      {"GetGift", [](Window_CW* b) { b->ShowGetGift(); }, "Congratulations",
       "You got the gift pack", false, "OK"},
      {"Tip", [](Window_CW* b) { b->ShowTip("Plain title", "Plain text"); }, "Plain title",
       "Plain text", false, "OK"},
      {"RewardGold", [](Window_CW* b) { b->ShowRewardGold(7); }, "Congratulations",
       "You got 7 gold", false, "OK"},
      {"GetTipUnlimited", [](Window_CW* b) { b->ShowGetTip(-1); }, "Congratulations",
       "You got unlimited hints", false, "OK"},
      {"GetTipZero", [](Window_CW* b) { b->ShowGetTip(0); }, "Congratulations", "You got 0 hints",
       false, "OK"},
      {"GetHPUnlimited", [](Window_CW* b) { b->ShowGetHP(-1); }, "Congratulations",
       "You got unlimited stamina", false, "OK"},
      {"GetHP", [](Window_CW* b) { b->ShowGetHP(5); }, "Congratulations", "You got 5 stamina",
       false, "OK"},
      {"AdNotReady", [](Window_CW* b) { b->ShowAdNotReady(); }, "", "The video is not ready yet",
       false, "OK"},
      {"NoNetWork", [](Window_CW* b) { b->ShowNoNetWork(nullptr); }, "Hint",
       "No network connection. Please check your network and try again.", false, "Retry"},
      {"ConntSeverError", [](Window_CW* b) { b->ShowConntSeverError(nullptr); }, "Hint",
       "Could not reach the server. Please try again later.", false, "Retry"},
      {"ConnectionFailed", [](Window_CW* b) { b->ShowConnectionFailed(); }, "Connection failed",
       "Check your network and try again", false, "OK"},
      {"NoCanBuyItem", [](Window_CW* b) { b->ShowNoCanBuyItem(); }, "", "This cannot be bought now",
       false, "OK"},
      {"CaseBackDelete", [](Window_CW* b) { b->ShowCaseBackDelete(nullptr); }, "Hint",
       "Delete this case replay?", true, "OK"},
      {"MissionDataDelete", [](Window_CW* b) { b->ShowMissionDataDelete(nullptr); }, "Attention",
       "Delete this case's progress?", true, "OK"},
      {"MissionDataDelete2", [](Window_CW* b) { b->ShowMissionDataDelete2(nullptr); }, "Attention",
       "Start this case again?", true, "OK"},
      {"OpenLocalNotification", [](Window_CW* b) { b->ShowOpenLocalNotification(nullptr); },
       "Attention", "Start this case again?", true, "OK"},
      {"Congratulation", [](Window_CW* b) { b->ShowCongratulation(nullptr); }, "Congratulations",
       "You solved the case!", true, "OK"},
      {"ADConfirm", [](Window_CW* b) { b->ShowADConfirm(9); }, "Trapped",
       "Watch a video for 9 gold", true, "OK"},
      {"AppraiseConfirm", [](Window_CW* b) { b->ShowAppraiseConfirm(6); }, "",
       "Rate us and get 6 gold", true, "OK"},
      {"DeleteSave", [](Window_CW* b) { b->ShowDeleteSave(nullptr); }, "",
       "Delete your saved progress?", true, "OK"},
      {"SkipConfirm", [](Window_CW* b) { b->ShowSkipConfirm(12, nullptr); }, "",
       "Skip for 12 gold?", true, "Skip"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Window_CW* box = Box();
    c.apply(box);
    // The same box goes through all rows, so a text that a preset failed to write would show up as
    // the one left by the row before: after GetTicket's 4 tickets, GetGift must replace the
    // content.
    EXPECT_EQ(Title(box), c.title);
    EXPECT_EQ(Content(box), c.content);
    if (c.yesNo) {
      EXPECT_TRUE(YesNoLayout(box));
      EXPECT_EQ(box->m_CWYesText->text(), c.firstLabel);
      EXPECT_EQ(box->m_CWNoText->text(), "Cancel");
    } else {
      EXPECT_TRUE(OkLayout(box));
      EXPECT_EQ(box->m_CWOKText->text(), c.firstLabel);
    }
    box->Btn_CWCancel();
  }
  // Placeholders are filled: no preset leaves a marker behind.
  Window_CW* box = Box();
  box->ShowADConfirm(9);
  EXPECT_EQ(Content(box).find("[num]"), std::string::npos);
}

TEST_F(MessageBoxTest, NotEnoughBoxesLeadToTheirStoreTab) {
  std::vector<std::pair<std::function<void(Window_CW*)>, int>> cases = {
      {[](Window_CW* b) { b->ShowHpNotEnough(); }, 0},
      {[](Window_CW* b) { b->ShowGoldNotEnough(); }, 1},
      {[](Window_CW* b) { b->ShowTipNumNotEnough(); }, 2},
      {[](Window_CW* b) { b->ShowTicketsNotEnough(); }, 3}};
  for (auto& [apply, tab] : cases) {
    Window_CW* box = Box();
    apply(box);
    // The one-button layout is pressed through Btn_CWYes as well; that handler serves both
    // layouts.
    box->Btn_CWYes();
    EXPECT_FALSE(box->IsOpen);
    Window_Store* store = Window_Store::GetWindow();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->IsOpen);
    EXPECT_EQ(store->toggleIndex, tab);
    store->Close();
  }
}

TEST_F(MessageBoxTest, NetworkBoxesLockTheBoxUntilTheNextOpening) {
  Window_CW* box = Box();
  int retried = 0;
  box->ShowNoNetWork([&] { ++retried; });
  // With the mask deaf to taps and the close button hidden, Retry is the way left to leave the
  // box.
  EXPECT_FALSE(box->m_Mask->raycastTarget);
  EXPECT_FALSE(box->m_CloseBtn->activeSelf());
  box->Btn_CWYes();
  EXPECT_EQ(retried, 1);

  // The lock must not outlive one opening, or this ordinary box would show no close button.
  Box()->ShowGoldNotEnough();
  EXPECT_TRUE(box->m_Mask->raycastTarget);
  EXPECT_TRUE(box->m_CloseBtn->activeSelf());
}

TEST_F(MessageBoxTest, AStepRunsAfterTheBoxClosedAndMayOpenItAgain) {
  Window_CW* box = Box();
  bool wasOpen = true;
  box->ShowCaseBackDelete([&] {
    wasOpen = box->IsOpen;
    Window_CW::OpenWindow()->ShowGetGift();
  });
  box->Btn_CWYes();
  // wasOpen starts as true, so this fails both when the step never runs and when it runs before
  // the close. Closing after the step would also shut the box that the step has just opened for
  // the gift text.
  EXPECT_FALSE(wasOpen);
  EXPECT_TRUE(box->IsOpen);
  EXPECT_EQ(Content(box), T("SYS1162"));
  EXPECT_TRUE(OkLayout(box));
}

TEST_F(MessageBoxTest, APresetOnAnOpenBoxDropsTheOldSteps) {
  Window_CW* box = Box();
  int first = 0, second = 0;
  box->ShowCaseBackDelete([&] { ++first; });
  // The second preset comes without a press or a reopening and must replace the stored step: one
  // Yes then leaves first at 0 and second at 1.
  box->ShowMissionDataDelete([&] { ++second; });
  box->Btn_CWYes();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // The No button of a Yes/No box runs no Yes step.
  Box()->ShowMissionDataDelete2([&] { ++second; });
  box->Btn_CWCancel();
  EXPECT_EQ(second, 1);
}

TEST_F(MessageBoxTest, SkipTakesTheGoldOnlyWhenThePlayerHasIt) {
  struct Case {
    int gold, cost;
    bool stepRuns;
    int goldAfter;
  };
  // The price may use up the last coin: 12 gold at cost 12 leaves 0, and 20 leaves 8. With 11 the
  // step is not run and the gold stays 11.
  for (Case c : {Case{12, 12, true, 0}, Case{20, 12, true, 8}, Case{11, 12, false, 11}}) {
    SCOPED_TRACE(c.gold);
    GameDataManager::set_Gold(c.gold);
    int ran = 0, goldWhenRun = -1;
    Window_CW* box = Box();
    box->ShowSkipConfirm(c.cost, [&] {
      ++ran;
      goldWhenRun = GameDataManager::Gold();
    });
    box->Btn_CWYes();
    EXPECT_EQ(ran, c.stepRuns ? 1 : 0);
    EXPECT_EQ(GameDataManager::Gold(), c.goldAfter);
    if (c.stepRuns) {
      EXPECT_EQ(goldWhenRun, c.gold);  // the caller's step runs before the gold is taken
    } else {
      EXPECT_TRUE(box->IsOpen);
      EXPECT_EQ(Content(box), T("SYS1043"));
      box->Btn_CWCancel();
    }
  }
}

TEST_F(MessageBoxTest, CongratulationOpensTheRatingPageThenTheTitleThenTheCaller) {
  engine::Application::ClearRecords();
  std::vector<std::string> order;
  Window_CW* box = Box();
  box->ShowCongratulation([&] {
    // The step notes what has already happened at the moment it runs, so link and title in the
    // list prove that both came before the caller's step.
    order.push_back(engine::Application::OpenedUrls().empty() ? "no link" : "link");
    auto* start = WindowManager::Instance()->FindWindow(WindowName::Window_Start);
    order.push_back(start && start->IsOpen ? "title" : "no title");
  });
  box->Btn_CWYes();
  EXPECT_EQ(order, (std::vector<std::string>{"link", "title"}));
  ASSERT_EQ(engine::Application::OpenedUrls().size(), 1u);
  EXPECT_EQ(engine::Application::OpenedUrls()[0], AppConst::LikeUrl);

  engine::Application::ClearRecords();
  order.clear();
  Box()->ShowCongratulation([&] { order.push_back("caller"); });
  // Cancel differs here from the delete box: the caller's step still runs, but no link is opened.
  box->Btn_CWCancel();
  EXPECT_EQ(order, (std::vector<std::string>{"caller"}));
  EXPECT_TRUE(engine::Application::OpenedUrls().empty());
}

TEST_F(MessageBoxTest, RewardSteps) {
  // Waits up to five seconds for a ready video, so the refusal below comes from SetReady(false)
  // and not from an ad that had yet to load.
  ASSERT_TRUE(StepUntil([] { return AdManager::IsRewardAdOk(); }, 5));
  GameDataManager::set_Gold(3);
  // No video is ready: the toast says so and nothing is granted.
  platform::AdSdk::Get().SetReady(false);
  Window_CW* box = Box();
  box->ShowADConfirm(9);
  box->Btn_CWYes();
  VideoDone();
  EXPECT_EQ(GameDataManager::Gold(), 3);
  EXPECT_EQ(GameDataManager::AdCount(), 0);
  EXPECT_EQ(UIRoot::Instance()->m_FloatingText->text(), T("SYS1110"));

  // A video closed early grants nothing either.
  platform::AdSdk::Get().SetReady(true);
  platform::AdSdk::Get().SetOutcome(platform::VideoOutcome::ClosedEarly);
  Box()->ShowADConfirm(9);
  box->Btn_CWYes();
  VideoDone();
  // The count is still one after two presses: the first, with no video ready, showed nothing.
  EXPECT_EQ(platform::AdSdk::Get().ShownCount(platform::AdKind::Rewarded), 1);
  EXPECT_EQ(GameDataManager::Gold(), 3);
  EXPECT_EQ(GameDataManager::AdCount(), 0);

  // Watched to its end: the gold, one more video on the hourly counter, the
  // store's gold label and the toast.
  platform::AdSdk::Get().SetOutcome(platform::VideoOutcome::Rewarded);
  Window_Store* store = Window_Store::OpenWindow();
  ASSERT_NE(store, nullptr);
  // With a made-up text in the label, the 12 read below must have been written after the store
  // opened, by the reward: 3 + 9 = 12.
  store->m_GoldCount->set_text("stale");
  Box()->ShowADConfirm(9);
  box->Btn_CWYes();
  VideoDone();
  EXPECT_EQ(GameDataManager::Gold(), 12);
  EXPECT_EQ(GameDataManager::AdCount(), 1);
  EXPECT_EQ(store->m_GoldCount->text(), "12");
  EXPECT_EQ(UIRoot::Instance()->m_FloatingText->text(), "You got 9 gold");

  engine::Application::ClearRecords();
  Box()->ShowAppraiseConfirm(6);
  box->Btn_CWYes();
  // No wait is needed here: the 6 gold come within the press itself, 12 + 6 = 18.
  EXPECT_EQ(GameDataManager::Gold(), 18);
  EXPECT_TRUE(GameDataManager::IsAppraise());
  EXPECT_EQ(engine::Application::OpenedUrls().size(), 1u);
  EXPECT_EQ(UIRoot::Instance()->m_FloatingText->text(), "You got 6 gold");
}

TEST_F(MessageBoxTest, CountdownsFollowTheirResetTimeAndStopThere) {
  SetNow(1'000'000);
  GameDataManager::set_AdRefenshTime(Now() + 3);
  GameDataManager::set_AdRefenshTime2(Now() + 7200);
  Window_CW* box = Box();
  box->ShowAdEnough();
  // The marker {0} is three characters long and is swapped for the formatted time; a text without
  // it would make replace throw, as find returns npos.
  auto expected = [](int64_t left) {
    std::string t = T("107");
    t.replace(t.find("{0}"), 3, Zelkor::SDK::Tools::FormatTime(left));
    return t;
  };
  // Written as the box is shown, then once a second.
  EXPECT_EQ(Content(box), expected(3));
  EXPECT_TRUE(box->isUpdateTimeForTests());
  EXPECT_FALSE(box->isUpdateTime2ForTests());
  Frames(60);
  EXPECT_EQ(Content(box), expected(2));
  Frames(120);
  // 180 frames after the showing, the three seconds are used up; the text taken here is the one
  // that must stand still afterwards.
  std::string atReset = Content(box);
  Frames(180);
  EXPECT_EQ(Content(box), atReset);

  // The six-hour box follows the second time only.
  box->ShowAdEnough2();
  EXPECT_FALSE(box->isUpdateTimeForTests());
  EXPECT_TRUE(box->isUpdateTime2ForTests());
  // The clock has run 60 + 120 + 180 = 360 frames, or six seconds, since the reset times were set,
  // hence 7200 - 6 = 7194 left.
  EXPECT_EQ(Content(box), expected(7200 - 6));
  box->Btn_CWYes();
  EXPECT_FALSE(box->isUpdateTime2ForTests());
}

TEST_F(MessageBoxTest, ABoxOpenedAfterTheResetShowsNoTimeLeft) {
  SetNow(1'000'000);
  Window_CW* box = Box();
  box->ShowGetGift();
  box->Btn_CWYes();
  // The reset lies 50 seconds back, so the plain difference is -50 and has to be held at 00:00,
  // already in the text written on showing since no frame runs.
  GameDataManager::set_AdRefenshTime(Now() - 50);
  Box()->ShowAdEnough();
  std::string t = T("107");
  t.replace(t.find("{0}"), 3, "00:00");
  EXPECT_EQ(Content(box), t);
}

}  // namespace
}  // namespace shell_testing
