// The seven-day sign-in window and the notification reward it leads to.
#include <algorithm>

#include "engine/application.h"
#include "engine/image.h"
#include "engine/sprite.h"
#include "game/shell/day_gift_item.h"
#include "game/shell/window_gift.h"
#include "game/shell/window_notification.h"
#include "game/state/setting_keys.h"
#include "platform/java_layer.h"
#include "sdk/talking_data_ga.h"
#include "store_fixture.h"

namespace shell_testing {
namespace {

// Starts each test from known counters and a fixed time, so that rewards can be compared as exact
// numbers.
class SignInTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    SetNow(1'800'000'000);
    GameDataManager::set_HP(100);
    GameDataManager::set_Gold(0);
    GameDataManager::set_TipNum(0);
    GameDataManager::set_Tickets(0);
    // The notification window's reward needs the HUD's guide steps begun.
    GameDataManager::SaveSetting(SettingKeys::GuideStep, "1");
    // Marks the first close as already done, so closing the gift window does not bring up the
    // notification window. The test of that first close clears it again.
    GameDataManager::SaveSetting(SettingKeys::FirstGiftWindowClose, "1");
  }
  // Returns a value, which rules out ASSERT here: a null window is recorded as a failure and still
  // returned.
  Window_Gift* Gift() {
    Window_Gift* gift = Window_Gift::OpenWindow();
    EXPECT_NE(gift, nullptr);
    return gift;
  }
  // Days count from 0 here, so day 0 is the first sign-in day. The mark's own active flag is read,
  // whatever the state of its parents.
  static bool Claimed(Window_Gift* g, int day) {
    return g->mItems[day]->m_ImageGet->gameObject()->activeSelf();
  }
  static bool Claimable(Window_Gift* g, int day) {
    return g->mItems[day]->m_CanGetImg->gameObject()->activeSelf();
  }
  static int ClaimedDays(Window_Gift* g) {
    int n = 0;
    for (int d = 0; d < 7; ++d) n += Claimed(g, d);
    return n;
  }
  static int ClaimableDays(Window_Gift* g) {
    int n = 0;
    for (int d = 0; d < 7; ++d) n += Claimable(g, d);
    return n;
  }
  // An item without a sprite gives an empty name, so the comparison fails instead of dereferencing
  // null.
  static std::string ButtonSprite(Window_Gift* g) {
    auto& sprite = g->m_GetBtnObj->sprite();
    return sprite ? sprite->name : "";
  }
  // The event cache is static and may already hold entries, so callers compare a count taken
  // before the action with one taken after.
  static int Events(const std::string& id) {
    return static_cast<int>(std::count_if(TalkingDataGA::eventCache.begin(),
                                          TalkingDataGA::eventCache.end(),
                                          [&](const auto& e) { return e.eventID == id; }));
  }
};

TEST_F(SignInTest, AFirstInstallClaimsDayOneAtOnce) {
  Window_Gift* g = Gift();
  ASSERT_EQ(g->mItems.size(), 7u);
  EXPECT_EQ(ButtonSprite(g), "GitfGet");
  EXPECT_EQ(ClaimedDays(g), 0);
  EXPECT_TRUE(Claimable(g, 0));
  EXPECT_EQ(ClaimableDays(g), 1);
  // Read from the item, so the test holds for whatever amount the day is configured with.
  const int n = g->mItems[0]->m_GetNum;
  g->Btn_GetGift();
  EXPECT_EQ(GameDataManager::SignDay(), 1);
  EXPECT_EQ(GameDataManager::LastSignTime(), Now());
  EXPECT_EQ(GameDataManager::TipNum(), n);
  EXPECT_EQ(Toast(), Fmt("SYS1055", n));
  EXPECT_EQ(ButtonSprite(g), "GetGray");
  EXPECT_EQ(ClaimedDays(g), 1);
  EXPECT_EQ(ClaimableDays(g), 0);
}

TEST_F(SignInTest, TheNextClaimNeedsMoreThanADay) {
  Window_Gift* g = Gift();
  g->Btn_GetGift();
  const int64_t claimed = Now();
  // Exactly 86400 s later: refused, nothing changes.
  SetNow(claimed + 86400);
  // The window is opened again after the clock moves, and the button is checked in that newly
  // opened state.
  g->Open();
  EXPECT_EQ(ButtonSprite(g), "GetGray");
  ClearToast();
  g->Btn_GetGift();
  EXPECT_EQ(Toast(), T("SYS1095"));
  EXPECT_EQ(GameDataManager::SignDay(), 1);
  EXPECT_EQ(GameDataManager::Gold(), 0);
  // One second later: accepted; day two is gold and reports its event.
  SetNow(claimed + 86401);
  g->Open();
  EXPECT_EQ(ButtonSprite(g), "GitfGet");
  EXPECT_TRUE(Claimable(g, 1));
  const int before = Events("第二天签到获得金币");
  g->Btn_GetGift();
  EXPECT_EQ(GameDataManager::SignDay(), 2);
  // Gold began at 0 and the refused claim added none, so the total equals the day's amount.
  EXPECT_EQ(GameDataManager::Gold(), g->mItems[1]->m_GetNum);
  EXPECT_EQ(Toast(), Fmt("110", g->mItems[1]->m_GetNum));
  EXPECT_EQ(Events("第二天签到获得金币"), before + 1);
  EXPECT_EQ(ClaimedDays(g), 2);
}

// Rewrites one item's type and amount and calls GetSignGift directly, so the day count and the
// waiting time of the claim button play no part and the same item can grant four times.
TEST_F(SignInTest, EachGiftTypeGrantsItsCounterAndOnlyGoldReports) {
  struct Case {
    GiftType type;
    std::function<int()> counter;
    const char* toast;
  };
  const std::vector<Case> cases = {
      {GiftType::Gift_HP, [] { return GameDataManager::HP(); }, "SYS1057"},
      {GiftType::Gift_Gold, [] { return GameDataManager::Gold(); }, "110"},
      {GiftType::Gift_Tip, [] { return GameDataManager::TipNum(); }, "SYS1055"},
      {GiftType::Gift_Ticket, [] { return GameDataManager::Tickets(); }, "128"},
  };
  DayGiftItem* day = Gift()->mItems[0].get();
  for (const auto& c : cases) {
    // Adds the gift type's number to a failure message, since all cases share the same assertions.
    SCOPED_TRACE(static_cast<int>(c.type));
    day->m_GiftType = c.type;
    day->m_GetNum = 4;
    const int before = c.counter();
    const size_t events = TalkingDataGA::eventCache.size();
    day->GetSignGift();
    EXPECT_EQ(c.counter(), before + 4);
    EXPECT_EQ(Toast(), Fmt(c.toast, 4));
    EXPECT_EQ(TalkingDataGA::eventCache.size(), events + (c.type == GiftType::Gift_Gold ? 1 : 0));
  }
}

TEST_F(SignInTest, StoredDaysDrawAsTheRulesSay) {
  // Day 0 with a claim less than a day old: all seven show as claimed.
  GameDataManager::set_SignDay(0);
  // Only 100 of the 86400 seconds have passed, so the wait is still running.
  GameDataManager::SaveSetting(SettingKeys::LastSignTime, std::to_string(Now() - 100));
  Window_Gift* g = Gift();
  EXPECT_EQ(ClaimedDays(g), 7);
  EXPECT_EQ(ClaimableDays(g), 0);
  // After the seventh claim the cycle is over for good.
  GameDataManager::set_SignDay(7);
  // A last claim at time 0 puts the wait long past, so the refusal below comes from the seven days
  // being used up.
  GameDataManager::SaveSetting(SettingKeys::LastSignTime, "0");
  g->Open();
  EXPECT_EQ(ClaimedDays(g), 7);
  EXPECT_EQ(ClaimableDays(g), 0);
  g->Btn_GetGift();
  EXPECT_EQ(Toast(), T("SYS1095"));
  EXPECT_EQ(GameDataManager::SignDay(), 7);
  // A stored -1 hides the claim button, and a claim then grants nothing.
  GameDataManager::set_SignDay(-1);
  g->Open();
  EXPECT_FALSE(g->m_GetBtnObj->gameObject()->activeSelf());
  g->Btn_GetGift();
  EXPECT_EQ(GameDataManager::SignDay(), -1);
  // The three counters began at 0, so the sum also covers the refused claim after day seven.
  EXPECT_EQ(GameDataManager::TipNum() + GameDataManager::Gold() + GameDataManager::Tickets(), 0);
}

TEST_F(SignInTest, TheFirstCloseOpensTheNotificationWindowOnce) {
  GameDataManager::SaveSetting(SettingKeys::FirstGiftWindowClose, "");
  Window_Gift* g = Gift();
  g->Close();
  // GetWindow is used because OpenWindow would open the window itself and hide whether Close had
  // done it.
  Window_Notification* n = Window_Notification::GetWindow();
  ASSERT_NE(n, nullptr);
  EXPECT_TRUE(n->IsOpen);
  EXPECT_TRUE(GameDataManager::GetSetttingData(SettingKeys::FirstGiftWindowClose, false));
  n->Close();
  // A second open and close of the gift window must leave the notification window closed, as the
  // setting is now stored.
  Gift()->Close();
  EXPECT_FALSE(n->IsOpen);
}

// Inherits 100 HP and the begun guide step, which the reward tests rely on.
class NotificationTest : public SignInTest {
 protected:
  Window_Notification* Window() {
    Window_Notification* n = Window_Notification::OpenWindow();
    EXPECT_NE(n, nullptr);
    return n;
  }
  // Notifications as the Android system reports them.
  static void SystemNotifications(bool on) {
    engine::Application::Facts().platform = engine::RuntimePlatform::Android;
    platform::JavaLayer::Get().SetAnswer("IsNotificationOpen", on);
  }
};

TEST_F(NotificationTest, TheRewardIsGivenOnce) {
  Window_Notification* n = Window();
  // With a reward of 0 the HP checks below could not tell a grant from none.
  ASSERT_GT(n->m_AddHP, 0);
  EXPECT_TRUE(n->m_AwordGo->activeSelf());
  // The first tap only lets the system ask.
  n->Btn_OpenNotification();
  EXPECT_TRUE(n->IsOpen);
  EXPECT_TRUE(GameDataManager::GetSetttingData(SettingKeys::SendOpenNotification, false));
  EXPECT_EQ(GameDataManager::HP(), 100);
  n->Btn_OpenNotification();
  EXPECT_FALSE(n->IsOpen);
  EXPECT_EQ(GameDataManager::HP(), 100 + n->m_AddHP);
  EXPECT_TRUE(GameDataManager::GetSetttingData(SettingKeys::NotitficaionAward, false));
  EXPECT_EQ(BoxContent(), Fmt("SYS1057", n->m_AddHP));
  // The reward's box is closed here so that the last check, that no box is open, proves the
  // repeated attempts raised no new one.
  CloseBox();
  n = Window();
  EXPECT_FALSE(n->m_AwordGo->activeSelf());
  n->Btn_OpenNotification();
  // Tries the grant directly as well as through the button; the stored award flag must stop both,
  // so HP stays at 100 plus a single reward.
  n->AddNotitficationAward(10);
  EXPECT_EQ(GameDataManager::HP(), 100 + n->m_AddHP);
  EXPECT_EQ(OpenBox(), nullptr);
}

TEST_F(NotificationTest, NotificationsOffOpenTheSettingsAndGiveNothing) {
  // Counts the first tap as done, so the next one goes past the system's question.
  GameDataManager::SaveSetting(SettingKeys::SendOpenNotification, "1");
  SystemNotifications(false);
  Window_Notification* n = Window();
  n->Btn_OpenNotification();
  EXPECT_EQ(platform::JavaLayer::Get().CountCalls("OpenNotificationSetting"), 1);
  EXPECT_TRUE(n->IsOpen);
  // Notifications are still off when the grant is attempted: the player gets a toast, the window
  // closes and HP stays at 100.
  n->AddNotitficationAward(10);
  EXPECT_EQ(Toast(), T("SYS1180"));
  EXPECT_FALSE(n->IsOpen);
  EXPECT_EQ(GameDataManager::HP(), 100);
}

TEST_F(NotificationTest, BeforeTheGuideStepsTheRewardOnlyCloses) {
  // Undoes the guide step set by the fixture.
  GameDataManager::SaveSetting(SettingKeys::GuideStep, "");
  Window_Notification* n = Window();
  n->AddNotitficationAward(10);
  EXPECT_FALSE(n->IsOpen);
  EXPECT_EQ(GameDataManager::HP(), 100);
  // The award flag stays unset, so this close does not record the reward as given.
  EXPECT_FALSE(GameDataManager::GetSetttingData(SettingKeys::NotitficaionAward, false));
}

TEST_F(NotificationTest, ComingBackFromTheSystemSettingsGrantsTen) {
  ASSERT_TRUE(StepUntil([] { return GameManager::Instance()->IsGetServerTime; }));
  Window_Notification* n = Window();
  // Pausing and resuming stands for leaving the game and coming back. The resume alone grants the
  // HP, 100 + 10 = 110, and closes the window without a tap on its button.
  manager().OnApplicationPause(true);
  manager().OnApplicationPause(false);
  EXPECT_EQ(GameDataManager::HP(), 110);
  EXPECT_FALSE(n->IsOpen);
}

}  // namespace
}  // namespace shell_testing
