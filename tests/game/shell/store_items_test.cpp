// The store's entries: videos per reward and their counters, the limit
// boxes, the launch offer, the grants and what hides owned goods.
#include <functional>

#include "core/events/notification_center.h"
#include "core/zelkor_tools_time.h"
#include "engine/application.h"
#include "game/shell/store/store_gift_item.h"
#include "game/shell/store/store_hp_item.h"
#include "game/shell/store/store_item.h"
#include "game/shell/store/store_item_table.h"
#include "game/shell/store/store_tickets_item.h"
#include "game/shell/store/store_tip_item.h"
#include "game/state/setting_keys.h"
#include "sdk/ad_manager.h"
#include "store_fixture.h"

namespace shell_testing {
namespace {

// A key that was never saved reads as false.
bool Flag(const char* key) {
  return GameDataManager::GetSetttingData(key, false);
}

// Makes the protected MakeEntry public, so that the lambdas in the case tables can call it through
// a plain reference to the test.
class StoreItemsTest : public StoreTest {
 public:
  using StoreTest::MakeEntry;
};

// The counters and texts are functions, not values, because they are read again after each tap.
// The entry is made by a function too, so that it is built after the platform of its case is set.
struct VideoCase {
  const char* name;
  engine::RuntimePlatform platform;
  std::function<StoreItemBase*(StoreItemsTest&)> make;
  int videosPerReward;
  std::function<int()> reward;             // the counter the reward raises
  std::function<int()> adCounter;          // the video counter it uses
  std::function<std::string(int)> adText;  // the ad text with n videos to go
  std::function<std::string()> rewardBox;
};

// Each case runs two full cycles. For tickets, with three videos per reward, taps 1, 2 and 3 leave
// 2, 1 and again 3 videos to go, and the reward counter moves from 0 to 1 on the third.
TEST_F(StoreItemsTest, VideosPerRewardAndTheCountersTheyRaise) {
  VideosLoaded();
  auto tip = [](StoreItemsTest& t) -> StoreItemBase* { return t.MakeEntry<StoreTipItem>(-1); };
  const std::vector<VideoCase> cases = {
      {"hints", engine::RuntimePlatform::Android, tip, 2, [] { return GameDataManager::TipNum(); },
       [] { return GameDataManager::AdCount(); }, [](int n) { return Fmt("SYS1034", n); },
       [] { return Fmt("SYS1055", 1); }},
      {"hints on iOS", engine::RuntimePlatform::IPhonePlayer, tip, 1,
       [] { return GameDataManager::TipNum(); }, [] { return GameDataManager::AdCount(); },
       [](int n) { return Fmt("SYS1034", n); }, [] { return Fmt("SYS1055", 1); }},
      {"tickets", engine::RuntimePlatform::Android,
       [](StoreItemsTest& t) -> StoreItemBase* { return t.MakeEntry<StoreTicketsItem>(-1); }, 3,
       [] { return GameDataManager::Tickets(); }, [] { return GameDataManager::AdCount(); },
       [](int n) { return Fmt("SYS1170", n); }, [] { return Fmt("128", 1); }},
      {"gold", engine::RuntimePlatform::Android,
       [](StoreItemsTest& t) -> StoreItemBase* { return t.MakeEntry<StoreItem>(-1); }, 1,
       [] { return GameDataManager::Gold(); }, [] { return GameDataManager::AdCount2(); },
       [](int n) { return Fmt("SYS1182", n); }, [] { return Fmt("110", 1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The platform decides how many videos a hint costs, two on Android and one on iOS, so it must
    // be set before the entry is made and opened.
    engine::Application::Facts().platform = c.platform;
    GameDataManager::set_TipNum(0);
    GameDataManager::set_Tickets(0);
    GameDataManager::set_Gold(0);
    // Both video counters start at zero for each case, which is why the counter in use can be
    // compared directly with n.
    GameDataManager::set_AdCount(0);
    GameDataManager::set_AdCount2(0);
    StoreItemBase* item = c.make(*this);
    EXPECT_EQ(TextOf(item, "AdText"), c.adText(c.videosPerReward));
    // Two full cycles: the ad text counts down and starts again after each reward.
    for (int n = 1; n <= 2 * c.videosPerReward; ++n) {
      // An old box is closed before the tap, so a box found afterwards was opened by this tap.
      CloseBox();
      Tap(item);
      EXPECT_EQ(c.adCounter(), n);
      EXPECT_EQ(c.reward(), n / c.videosPerReward);
      EXPECT_EQ(TextOf(item, "AdText"), c.adText(c.videosPerReward - n % c.videosPerReward));
      if (n % c.videosPerReward == 0)
        EXPECT_EQ(BoxContent(), c.rewardBox());
      else
        EXPECT_EQ(OpenBox(), nullptr);
    }
    // One video per tap and none besides; the record is then cleared because the next case counts
    // from zero.
    EXPECT_EQ(video().ShownCount(platform::AdKind::Rewarded), 2 * c.videosPerReward);
    video().ClearShows();
  }
}

TEST_F(StoreItemsTest, StaminaVideoGrantsEveryTimeOnTheSixHourCounter) {
  VideosLoaded();
  // Above the stamina maximum, so the stamina clock stays out of it.
  GameDataManager::set_HP(100);
  StoreHpItem* item = MakeEntry<StoreHpItem>(-2);
  item->m_BuyNum = 8;
  // The amount is set after MakeEntry has already opened the entry, so a second Open() is needed
  // to bring it into the text.
  item->Open();
  EXPECT_EQ(TextOf(item, "AdText"), Fmt("SYS10341", 1, 8));
  Tap(item);
  // 100 + 8 = 108 after a single video: stamina has no countdown. The video is counted on
  // AdCount2, the counter gold uses, and AdCount stays at 0.
  EXPECT_EQ(GameDataManager::HP(), 108);
  EXPECT_EQ(GameDataManager::AdCount2(), 1);
  EXPECT_EQ(GameDataManager::AdCount(), 0);
  EXPECT_EQ(BoxContent(), Fmt("SYS1057", 8));
}

TEST_F(StoreItemsTest, TheLastSixHourVideoThenTheLimitBoxForGoldAndStamina) {
  VideosLoaded();
  SetNow(2'000'000);
  GameDataManager::set_Gold(0);
  // One below the maximum, so the first gold tap is still served and brings the counter exactly to
  // its limit.
  GameDataManager::set_AdCount2(GameDataManager::AdMaxCount1 - 1);
  StoreItem* gold = MakeEntry<StoreItem>(-1);
  StoreHpItem* hp = MakeEntry<StoreHpItem>(-2);
  Tap(gold);
  EXPECT_EQ(GameDataManager::Gold(), 1);
  EXPECT_EQ(GameDataManager::AdCount2(), GameDataManager::AdMaxCount1);
  // Reaching the maximum set the six-hour refresh time.
  EXPECT_EQ(GameDataManager::AdRefenshTime2(), Now() + 21600);
  // Gold and stamina share this counter, so the gold video that used it up blocks both entries.
  // Each must open the box with the six-hour timer and grant nothing.
  for (StoreItemBase* item : std::vector<StoreItemBase*>{gold, hp}) {
    CloseBox();
    const int hpBefore = GameDataManager::HP();
    Tap(item);
    Window_CW* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isUpdateTime2ForTests());
    EXPECT_FALSE(box->isUpdateTimeForTests());
    EXPECT_EQ(GameDataManager::Gold(), 1);
    EXPECT_EQ(GameDataManager::HP(), hpBefore);
  }
  // The one video is the gold tap before the loop; the two blocked taps showed none.
  EXPECT_EQ(video().ShownCount(platform::AdKind::Rewarded), 1);
}

TEST_F(StoreItemsTest, NoVideoReadyOrClosedEarlyCountsAndGrantsNothing) {
  VideosLoaded();
  GameDataManager::set_TipNum(0);
  StoreTipItem* tip = MakeEntry<StoreTipItem>(-1);
  StoreHpItem* hp = MakeEntry<StoreHpItem>(-2);
  hp->m_BuyNum = 5;
  const int hpBefore = GameDataManager::HP();

  // First kind of failure: no video is ready, so a toast says so and none is shown.
  video().SetReady(false);
  Tap(tip);
  Tap(hp);
  EXPECT_EQ(Toast(), T("SYS1110"));
  EXPECT_EQ(video().ShownCount(platform::AdKind::Rewarded), 0);

  video().SetReady(true);
  // Second kind: the videos do open, two in all, but end early. Both counters, both rewards and
  // the countdown must stay as they were, so the hint entry still asks for 2 videos.
  video().SetOutcome(platform::VideoOutcome::ClosedEarly);
  Tap(tip);
  Tap(hp);
  EXPECT_EQ(video().ShownCount(platform::AdKind::Rewarded), 2);
  EXPECT_EQ(GameDataManager::AdCount(), 0);
  EXPECT_EQ(GameDataManager::AdCount2(), 0);
  EXPECT_EQ(GameDataManager::TipNum(), 0);
  EXPECT_EQ(GameDataManager::HP(), hpBefore);
  EXPECT_EQ(TextOf(tip, "AdText"), Fmt("SYS1034", 2));
  EXPECT_EQ(OpenBox(), nullptr);
}

// Hints and tickets share the hourly counter. The limit is looked at before a video is started, so
// the box opens and the shown count stays at 0.
TEST_F(StoreItemsTest, HourlyCounterAtItsMaximumShowsTheHourlyBox) {
  GameDataManager::set_AdCount(GameDataManager::AdMaxCount);
  for (StoreItemBase* item :
       std::vector<StoreItemBase*>{MakeEntry<StoreTipItem>(-1), MakeEntry<StoreTicketsItem>(-1)}) {
    CloseBox();
    Tap(item);
    Window_CW* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isUpdateTimeForTests());
    EXPECT_FALSE(box->isUpdateTime2ForTests());
  }
  EXPECT_EQ(video().ShownCount(platform::AdKind::Rewarded), 0);
}

// In debug mode a tap is a whole reward: two taps give two hints, where normal play would need two
// videos for each. The switch is static and is turned off again by the fixture's TearDown.
TEST_F(StoreItemsTest, DebugModeGrantsOneRewardPerTapWithoutVideos) {
  GameDataManager::IsDebugTest = true;
  GameDataManager::set_TipNum(0);
  GameDataManager::set_Gold(0);
  // At the hourly maximum the normal mode shows the box; the debug mode
  // still grants and counts nothing for hints.
  GameDataManager::set_AdCount(GameDataManager::AdMaxCount);
  StoreTipItem* tip = MakeEntry<StoreTipItem>(-1);
  Tap(tip);
  Tap(tip);
  EXPECT_EQ(GameDataManager::TipNum(), 2);
  EXPECT_EQ(GameDataManager::AdCount(), GameDataManager::AdMaxCount);
  // Gold counts on the six-hour counter, up to one past its maximum.
  GameDataManager::set_AdCount2(GameDataManager::AdMaxCount1);
  StoreItem* gold = MakeEntry<StoreItem>(-1);
  Tap(gold);
  EXPECT_EQ(GameDataManager::Gold(), 1);
  EXPECT_EQ(GameDataManager::AdCount2(), GameDataManager::AdMaxCount1 + 1);
  CloseBox();
  Tap(gold);
  EXPECT_EQ(GameDataManager::Gold(), 1);
  ASSERT_NE(OpenBox(), nullptr);
  EXPECT_TRUE(OpenBox()->isUpdateTime2ForTests());
  EXPECT_EQ(video().ShownCount(platform::AdKind::Rewarded), 0);
}

// The offer lasts 4 * 3600 = 14400 s from the saved install time, so the clock is placed one
// second on either side of that end.
TEST_F(StoreItemsTest, LaunchOfferEndsFourHoursAfterTheInstall) {
  SetNow(5'000'000);
  const int64_t install = Now();
  GameDataManager::SaveSetting(SettingKeys::InstallTime, std::to_string(install));
  // 14401 s after the install: hidden at once.
  SetNow(install + 14401);
  EXPECT_FALSE(Shown(MakeEntry<StoreGiftItem>(20, true)));
  EXPECT_FALSE(Shown(MakeEntry<StoreTicketsItem>(17, true)));
  // A second before the end: shown, counting down, then hidden.
  SetNow(install + 14399);
  StoreItem* pack = MakeEntry<StoreItem>(12, true);
  ASSERT_TRUE(Shown(pack));
  // 14400 - 14399 leaves one second on the entry's own countdown.
  EXPECT_EQ(pack->m_TimeLeft, 1.0f);
  Frames(1);
  EXPECT_EQ(TextOf(pack, "TimeText"), "00:00:01");
  // Sixty more frames are another second, which takes the countdown past zero and hides the entry
  // without a new Open().
  Frames(60);
  EXPECT_FALSE(Shown(pack));
  // Without a time text an entry has no offer; hint entries never have one.
  EXPECT_TRUE(Shown(MakeEntry<StoreItem>(13)));
  EXPECT_TRUE(Shown(MakeEntry<StoreTipItem>(1, true)));
  // Launch offers switched off hide at once, however much time is left.
  SetNow(install + 10);
  GameDataManager::SaveSetting(SettingKeys::BuyPromotion, "1");
  EXPECT_FALSE(Shown(MakeEntry<StoreItem>(12, true)));
}

TEST_F(StoreItemsTest, OfferCountsFromTheInstallNotFromTheStart) {
  // The game has run two minutes before the store opens: the offer still
  // shows the full time the install left it.
  SetNow(7'000'000);
  // At 60 frames a second this is 120 s of running time. An offer that measured from the game's
  // start would show two minutes too little.
  Frames(60 * 120);
  const int64_t now = Now();
  GameDataManager::SaveSetting(SettingKeys::InstallTime, std::to_string(now - 100));
  StoreGiftItem* gift = MakeEntry<StoreGiftItem>(20, true);
  Frames(1);
  // The install lies 100 s before now, which leaves 14300 s. The seconds that pass while the entry
  // is made and the frame runs are subtracted too, so the expected text does not depend on them.
  EXPECT_EQ(TextOf(gift, "TimeText"),
            Zelkor::SDK::Tools::GetTime(static_cast<int>(14400 - 100 - (Now() - now))));
}

// The entries are made before the gift is tapped, so they are already listening when the grant is
// announced and have to hide by themselves.
TEST_F(StoreItemsTest, GiftPackGrantsEverythingAndHidesTheOwnedEntries) {
  GameDataManager::set_HP(100);
  GameDataManager::set_TipNum(3);
  GameDataManager::set_Tickets(1);
  StoreTipItem* allTips = MakeEntry<StoreTipItem>(4);
  StoreHpItem* allHp = MakeEntry<StoreHpItem>(11);
  StoreItem* acceleration = MakeEntry<StoreItem>(19);
  StoreTipItem* pack = MakeEntry<StoreTipItem>(1);
  StoreGiftItem* gift = MakeEntry<StoreGiftItem>(20);
  int refreshed = 0;
  // The counter is a local captured by reference, so this observer is removed at the end of the
  // test.
  NotificationCenter::Instance().addObserver([&](const std::any&) { ++refreshed; }, this,
                                             NotificationName::RefreshGiftAll);
  Tap(gift);
  for (const char* key : {SettingKeys::BuyAllTip, SettingKeys::BuyAllGold, SettingKeys::BuyAllHP,
                          SettingKeys::BuyAllGift, SettingKeys::BuyAllTickets})
    EXPECT_TRUE(Flag(key)) << key;
  // The grant sets these amounts and does not add to them: with 3 hints beforehand the total is
  // still 9999999, and the one ticket is replaced by 999999.
  EXPECT_EQ(GameDataManager::Tickets(), 999999);
  EXPECT_EQ(GameDataManager::TipNum(), 9999999);
  EXPECT_EQ(GameDataManager::HP(), 9999999);
  EXPECT_EQ(BoxContent(), T("SYS1162"));
  EXPECT_EQ(refreshed, 1);
  // The observing entries re-opened at once.
  EXPECT_FALSE(Shown(gift));
  EXPECT_FALSE(Shown(allTips));
  EXPECT_FALSE(Shown(allHp));
  EXPECT_FALSE(Shown(acceleration));
  // Hint entry 1 is not among the goods the gift covers and stays on sale.
  EXPECT_TRUE(Shown(pack));
  // And the next opening of fresh entries hides them too.
  EXPECT_FALSE(Shown(MakeEntry<StoreGiftItem>(20)));
  EXPECT_FALSE(Shown(MakeEntry<StoreTipItem>(4)));
  EXPECT_FALSE(Shown(MakeEntry<StoreHpItem>(11)));
  EXPECT_FALSE(Shown(MakeEntry<StoreItem>(19)));
  NotificationCenter::Instance().RemoveObserver(this);
}

// An amount of zero or less must have no effect at all: no gold or tickets, no purchase flag, no
// box, and the entry stays visible.
TEST_F(StoreItemsTest, GoldAndTicketGrantsOfNothingDoNothing) {
  struct Case {
    const char* name;
    std::function<StoreItemBase*(StoreItemsTest&)> make;
    int id;
  };
  const std::vector<Case> cases = {
      {"gold pack", [](StoreItemsTest& t) -> StoreItemBase* { return t.MakeEntry<StoreItem>(13); },
       13},
      {"first gold pack",
       [](StoreItemsTest& t) -> StoreItemBase* { return t.MakeEntry<StoreItem>(12); }, 12},
      {"acceleration",
       [](StoreItemsTest& t) -> StoreItemBase* { return t.MakeEntry<StoreItem>(19); }, 19},
      {"ticket pack",
       [](StoreItemsTest& t) -> StoreItemBase* { return t.MakeEntry<StoreTicketsItem>(17); }, 17},
  };
  GameDataManager::set_Gold(40);
  GameDataManager::set_Tickets(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoreItemBase* item = c.make(*this);
    // BuyResult is called with success, the entry's own id and showTip on, so the amount is the
    // sole reason left for refusing the grant.
    for (int n : {0, -3}) item->BuyResult(true, StoreGrant{std::to_string(c.id), n}, true);
    EXPECT_EQ(GameDataManager::Gold(), 40);
    EXPECT_EQ(GameDataManager::Tickets(), 2);
    EXPECT_FALSE(Flag(SettingKeys::FirstBuyGold));
    EXPECT_FALSE(Flag(SettingKeys::BuyAllGold));
    EXPECT_EQ(OpenBox(), nullptr);
    EXPECT_TRUE(Shown(item));
  }
}

TEST_F(StoreItemsTest, GrantsApplyOnlyTheEntrysOwnIdAndOnlyOnSuccess) {
  GameDataManager::set_Gold(0);
  StoreItem* pack = MakeEntry<StoreItem>(14);
  // The first call fails on its result and the second on its id, 13 instead of 14, so gold is
  // still 0 until the third call brings 150.
  pack->BuyResult(false, StoreGrant{"14", 150}, true);
  pack->BuyResult(true, StoreGrant{"13", 60}, true);
  EXPECT_EQ(GameDataManager::Gold(), 0);
  pack->BuyResult(true, StoreGrant{"14", 150}, false);
  EXPECT_EQ(GameDataManager::Gold(), 150);
  EXPECT_EQ(OpenBox(), nullptr);  // no message without showTip
}

// Expected amounts are read from StoreItemTable, so a change to the table's numbers does not break
// the test. The counters start at zero to make the grant equal to the total.
TEST_F(StoreItemsTest, InstantGrantsTakeTheTableAmounts) {
  GameDataManager::set_Gold(0);
  GameDataManager::set_TipNum(0);
  GameDataManager::set_Tickets(0);
  StoreItem* first = MakeEntry<StoreItem>(12);
  EXPECT_EQ(TextOf(first, "TitleText"), Fmt("204", StoreItemTable::BuyNum(12)));
  Tap(first);
  EXPECT_EQ(GameDataManager::Gold(), StoreItemTable::BuyNum(12));
  EXPECT_TRUE(Flag(SettingKeys::FirstBuyGold));
  // The first gold pack can be taken once: its flag is saved and the entry hides. The hint offer 5
  // and the unlimited hints 4 below behave the same way, while their amounts are added to or
  // replace the count.
  EXPECT_FALSE(Shown(first));
  EXPECT_EQ(BoxContent(), Fmt("110", StoreItemTable::BuyNum(12)));

  StoreTipItem* offer = MakeEntry<StoreTipItem>(5);
  Tap(offer);
  EXPECT_EQ(GameDataManager::TipNum(), StoreItemTable::BuyNum(5));
  EXPECT_TRUE(Flag(SettingKeys::BuyTipPromotion));
  EXPECT_FALSE(Shown(offer));

  StoreTicketsItem* tickets = MakeEntry<StoreTicketsItem>(18);
  Tap(tickets);
  EXPECT_EQ(GameDataManager::Tickets(), StoreItemTable::BuyNum(18));
  // The box is not closed between these taps, so each new message has to replace the one before
  // it.
  EXPECT_EQ(BoxContent(), Fmt("128", StoreItemTable::BuyNum(18)));

  StoreTipItem* all = MakeEntry<StoreTipItem>(4);
  Tap(all);
  EXPECT_TRUE(Flag(SettingKeys::BuyAllTip));
  EXPECT_EQ(GameDataManager::TipNum(), 9999999);
  EXPECT_EQ(BoxContent(), T("SYS1054"));
  EXPECT_FALSE(Shown(all));
}

// Gold is at 0 for each case, so an entry that still charged a price would end in the SYS1043 box,
// the one shown when gold is short.
TEST_F(StoreItemsTest, EntriesGrantedWhenTappedTakeNoGoldAndSayFree) {
  struct Case {
    const char* name;
    std::function<StoreItemBase*(StoreItemsTest&)> make;
    std::function<bool()> granted;
    int goldAfter = 0;  // the gold the grant itself gives
  };
  const Case cases[] = {
      {"hint pack", [](StoreItemsTest& t) { return t.MakeEntry<StoreTipItem>(2); },
       [] { return GameDataManager::TipNum() == StoreItemTable::BuyNum(2); }},
      {"ticket pack", [](StoreItemsTest& t) { return t.MakeEntry<StoreTicketsItem>(17); },
       [] { return GameDataManager::Tickets() == StoreItemTable::BuyNum(17); }},
      {"acceleration", [](StoreItemsTest& t) { return t.MakeEntry<StoreItem>(19); },
       [] { return Flag(SettingKeys::BuyAllGold); }},
      {"gold pack", [](StoreItemsTest& t) { return t.MakeEntry<StoreItem>(13); },
       [] { return GameDataManager::Gold() == StoreItemTable::BuyNum(13); },
       StoreItemTable::BuyNum(13)},
      {"gift pack", [](StoreItemsTest& t) { return t.MakeEntry<StoreGiftItem>(20); },
       [] { return Flag(SettingKeys::BuyAllGift); }},
  };
  // The saved purchase flags are not reset between cases; just the three counters are. The gift
  // pack, which sets several flags at once, comes last.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameDataManager::set_Gold(0);
    GameDataManager::set_TipNum(0);
    GameDataManager::set_Tickets(0);
    StoreItemBase* item = c.make(*this);
    // A free entry shows the text SYS1038 in place of a number and hides the gold icon next to it.
    EXPECT_EQ(TextOf(item, "BtnBuy/MoneyText"), T("SYS1038"));
    EXPECT_FALSE(item->gameObject()->FindChild("BtnBuy/Image")->activeSelf());
    Tap(item);
    EXPECT_TRUE(c.granted());
    EXPECT_NE(BoxContent(), T("SYS1043"));
    EXPECT_EQ(GameDataManager::Gold(), c.goldAfter);
    CloseBox();
  }
}

TEST_F(StoreItemsTest, StaminaForGold) {
  GameDataManager::set_HP(100);
  // One gold short of the price of 10: the tap is refused and stamina stays at 100. With exactly
  // 10 it goes through, leaving 120 stamina and 0 gold.
  GameDataManager::set_Gold(9);
  StoreHpItem* item = MakeEntry<StoreHpItem>(0);
  item->m_BuyNum = 20;
  item->m_Price = 10;
  item->Open();
  EXPECT_EQ(TextOf(item, "TitleText"), Fmt("SYS1053", 20));
  EXPECT_EQ(TextOf(item, "BtnBuy/MoneyText"), "10");
  Tap(item);
  EXPECT_EQ(GameDataManager::HP(), 100);
  EXPECT_EQ(BoxContent(), T("SYS1043"));
  CloseBox();
  GameDataManager::set_Gold(10);
  Tap(item);
  EXPECT_EQ(GameDataManager::HP(), 120);
  EXPECT_EQ(GameDataManager::Gold(), 0);
  EXPECT_EQ(BoxContent(), Fmt("SYS1057", 20));

  // The tutorial makes it free, then gives its price back.
  item->SetGuideBuyFree();
  EXPECT_EQ(TextOf(item, "BtnBuy/MoneyText"), T("SYS1038"));
  Tap(item);
  EXPECT_EQ(GameDataManager::HP(), 140);
  item->BackSetGuideBuyFree();
  EXPECT_EQ(item->m_Price, 10);
  EXPECT_EQ(TextOf(item, "BtnBuy/MoneyText"), "10");
}

// 299 gold does not cover the price of 300, so the flag, the gold and the entry stay unchanged.
// With 305 the purchase takes 300 and leaves 5, sets stamina to its unlimited value and hides the
// entry.
TEST_F(StoreItemsTest, UnlimitedStaminaIsRefusedWithoutItsGold) {
  GameDataManager::set_HP(100);
  GameDataManager::set_Gold(299);
  StoreHpItem* item = MakeEntry<StoreHpItem>(11);
  item->m_Price = 300;
  item->Open();
  Tap(item);
  EXPECT_EQ(BoxContent(), T("SYS1043"));
  EXPECT_FALSE(Flag(SettingKeys::BuyAllHP));
  EXPECT_EQ(GameDataManager::Gold(), 299);
  EXPECT_TRUE(Shown(item));
  CloseBox();
  GameDataManager::set_Gold(305);
  Tap(item);
  EXPECT_TRUE(Flag(SettingKeys::BuyAllHP));
  EXPECT_EQ(GameDataManager::Gold(), 5);
  EXPECT_EQ(GameDataManager::HP(), 9999999);
  EXPECT_EQ(BoxContent(), T("SYS1056"));
  EXPECT_FALSE(Shown(item));
}

// A second entry object stands in for the restart. Two of three videos leave 1 to go on the old
// entry, the new one begins at 3 again, and the two watched videos remain on the hourly counter.
TEST_F(StoreItemsTest, TicketCycleStartsAgainAfterARestart) {
  VideosLoaded();
  // The videos still to watch live in memory only.
  StoreTicketsItem* item = MakeEntry<StoreTicketsItem>(-1);
  Tap(item);
  Tap(item);
  EXPECT_EQ(TextOf(item, "AdText"), Fmt("SYS1170", 1));
  StoreTicketsItem* fresh = MakeEntry<StoreTicketsItem>(-1);
  EXPECT_EQ(TextOf(fresh, "AdText"), Fmt("SYS1170", 3));
  EXPECT_EQ(GameDataManager::AdCount(), 2);
}

TEST_F(StoreItemsTest, ARewardStepOutlivingItsEntryDoesNothing) {
  VideosLoaded();
  GameDataManager::set_TipNum(0);
  // Holding the video open keeps its reward step pending, which gives the test time to destroy the
  // entry underneath it.
  video().SetHoldOpen(true);
  StoreTipItem* item = MakeEntry<StoreTipItem>(-1);
  Tap(item);
  ASSERT_TRUE(video().IsPlaying());
  engine::DestroyImmediate(item->gameObject());
  // Finishing the video now delivers a result to a step whose entry is gone; the step has to
  // notice this before it touches the entry.
  video().Finish();
  VideoDone();
  // The kept step is played again by a later video without a step of its own.
  AdManager::ShowRewardAd2();
  video().Finish();
  VideoDone();
  // Had the step run on both videos, the counter would read 2 and, at two videos per reward, one
  // hint would have been granted.
  EXPECT_EQ(GameDataManager::AdCount(), 0);
  EXPECT_EQ(GameDataManager::TipNum(), 0);
}

}  // namespace
}  // namespace shell_testing
