// The ad facade over the TopOn network and the ad SDK's stand-in.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ad_fixture.h"
#include "core/events/event_center.h"

namespace sdk_test {
namespace {

using platform::AdKind;
using platform::VideoOutcome;

class AdManagerTest : public AdTest {};

TEST_F(AdManagerTest, NothingIsReadyOrPlayedBeforeTheAdsStart) {
  int steps = 0;
  EXPECT_FALSE(AdManager::IsRewardAdOk());
  EXPECT_FALSE(AdManager::IsInterAdOk());
  AdManager::ShowRewardAdConfig([&](bool) { ++steps; });
  AdManager::ShowRewardAd2();
  Deliver();
  EXPECT_EQ(sdk().ShownCount(), 0);
  // The step is not called even with false, so a caller waiting for an answer gets none when the
  // ads have not started.
  EXPECT_EQ(steps, 0);

  StartAds();
  EXPECT_TRUE(AdManager::IsInit());
  EXPECT_TRUE(AdManager::IsRewardAdOk());
  sdk().SetReady(false);
  // Readiness is asked of the SDK at each call and not remembered from the load.
  EXPECT_FALSE(AdManager::IsRewardAdOk());
}

TEST_F(AdManagerTest, TheStepGetsTheRewardThenTheCloseHookRuns) {
  StartAds();
  std::vector<std::string> order;
  AdManager::OnAdClose = [&] { order.push_back("closed"); };
  auto step = [&](bool ok) { order.push_back(ok ? "reward" : "no reward"); };
  AdManager::ShowRewardAdConfig(step);
  Deliver();
  sdk().SetOutcome(VideoOutcome::ClosedEarly);
  AdManager::ShowRewardAdConfig(step);
  Deliver();
  // The first video runs to its reward and gives two entries. The second is closed early and gives
  // only the hook: the step is skipped, not called with false.
  EXPECT_EQ(order, (std::vector<std::string>{"reward", "closed", "closed"}));
}

TEST_F(AdManagerTest, ShowRewardAd2KeepsTheStepFromBefore) {
  StartAds();
  int rewards = 0;
  AdManager::ShowRewardAdConfig([&](bool ok) { rewards += ok; });
  Deliver();
  // This call takes no step of its own. The one given to ShowRewardAdConfig stays in place after
  // use, so three videos give three rewards.
  AdManager::ShowRewardAd2();
  Deliver();
  AdManager::ShowRewardAd2();
  Deliver();
  EXPECT_EQ(rewards, 3);
  EXPECT_EQ(sdk().ShownCount(AdKind::Rewarded), 3);
}

TEST_F(AdManagerTest, AHeldVideoEndsWhenTheTestFinishesIt) {
  StartAds();
  sdk().SetHoldOpen(true);
  int steps = 0;
  // Adds 1 for a reward and 100 for a refusal, so the zeros below rule out both kinds of call.
  AdManager::ShowRewardAdConfig([&](bool ok) { steps += ok ? 1 : 100; });
  EXPECT_TRUE(sdk().IsPlaying());
  Deliver();
  EXPECT_EQ(steps, 0);
  // A second request while one plays shows nothing.
  AdManager::ShowRewardAd2();
  EXPECT_EQ(sdk().ShownCount(AdKind::Rewarded), 1);
  // Ends the held video from the test. The result still has to pass through a frame, which Deliver
  // provides.
  sdk().Finish(VideoOutcome::ClosedEarly);
  Deliver();
  EXPECT_EQ(steps, 0);
  EXPECT_FALSE(sdk().IsPlaying());
}

TEST_F(AdManagerTest, AThrowingStepIsLoggedAndTheRestRunsNextFrame) {
  StartAds();
  int hookRuns = 0;
  AdManager::OnAdClose = [&] { ++hookRuns; };
  AdManager::ShowRewardAdConfig([](bool) { throw std::runtime_error("step"); });
  // Only waits for the SDK's thread, so that the frame which runs the throwing step is the one
  // checked below.
  sdk().WaitIdle();
  EXPECT_NO_THROW(Frames(1));
  EXPECT_EQ(CountLogs(engine::LogType::Error, "ad result: step"), 1);
  // The throw ends this frame's work before the close hook, which stays queued and runs in the
  // next frame.
  EXPECT_EQ(hookRuns, 0);
  Frames(1);
  EXPECT_EQ(hookRuns, 1);

  AdManager::OnAdClose = [] { throw std::runtime_error("hook"); };
  // Called directly, with no frame loop around it to catch anything, so AdClose has to catch and
  // log the hook's exception itself.
  EXPECT_NO_THROW(AdManager::AdClose());
  EXPECT_EQ(CountLogs(engine::LogType::Error, "ad-closed hook: hook"), 1);
}

TEST_F(AdManagerTest, AShownVideoTellsTheBusItsKeyAndThatAnAdPlayed) {
  StartAds();
  std::vector<std::string> events;
  auto subscriber = std::make_shared<int>(0);
  Z_SDK::EventCenter::AddEvent(subscriber, Z_SDK::EventCenterName::PlayVideoName,
                               Z_SDK::EventAction([&](const std::any& a) {
                                 events.push_back("PlayVideoName " + std::any_cast<std::string>(a));
                               }));
  Z_SDK::EventCenter::AddEvent(
      subscriber, Z_SDK::EventCenterName::PlayAd,
      Z_SDK::EventAction([&](const std::any&) { events.push_back("PlayAd"); }));
  // A null step is allowed for a caller that needs no result.
  AdManager::ShowRewardAdConfig(nullptr);
  // No frame has run since the request, so both events are raised inside the call, the key before
  // the notice that an ad played.
  EXPECT_EQ(events, (std::vector<std::string>{"PlayVideoName A_Auto", "PlayAd"}));
  const auto shows = sdk().Shows();
  ASSERT_EQ(shows.size(), 1u);
  EXPECT_EQ(shows[0].placementId, kRewarded);
  EXPECT_EQ(shows[0].extras, (platform::AdExtras{{"Scenario", ""}}));
}

TEST_F(AdManagerTest, InterstitialsAreSpacedSixSecondsApart) {
  StartAds();
  ASSERT_TRUE(AdManager::IsInterAdOk());
  AdManager::ShowInterstitialAd(nullptr, AdManager::kAutoAdType);
  EXPECT_EQ(sdk().ShownCount(AdKind::Interstitial), 1);
  Seconds(5);
  EXPECT_FALSE(AdManager::IsInterAdOk());
  // A request inside the six seconds is dropped, not kept for later: the count stays at 1 until a
  // new request comes after the wait.
  AdManager::ShowInterstitialAd(nullptr, AdManager::kAutoAdType);
  EXPECT_EQ(sdk().ShownCount(AdKind::Interstitial), 1);
  Seconds(1);
  EXPECT_TRUE(AdManager::IsInterAdOk());
  AdManager::ShowInterstitialAd(nullptr, AdManager::kAutoAdType);
  EXPECT_EQ(sdk().ShownCount(AdKind::Interstitial), 2);
}

TEST_F(AdManagerTest, TheCountdownRunsOutAfter180SecondsThenAfterTheShortWait) {
  StartAds();  // 2.5 s of it
  Seconds(177);
  // 2.5 and 177 make 179.5 seconds, just short of 180. The next 0.6 brings it to 180.1.
  EXPECT_FALSE(AdManager::IsInterAd_WaitTimeOk());
  Seconds(0.6);
  EXPECT_TRUE(AdManager::IsInterAd_WaitTimeOk());
  // It stands still once run out.
  Seconds(30);
  EXPECT_TRUE(AdManager::IsInterAd_WaitTimeOk());
  AdManager::ShowInterstitialAd_WaitTime(nullptr);
  EXPECT_EQ(sdk().ShownCount(AdKind::Interstitial), 1);
  Seconds(4.9);
  EXPECT_FALSE(AdManager::IsInterAd_WaitTimeOk());
  // The refused request does not restart the short wait, which is over 1.2 seconds later, 6.1
  // seconds after the show.
  AdManager::ShowInterstitialAd_WaitTime(nullptr);
  EXPECT_EQ(sdk().ShownCount(AdKind::Interstitial), 1);
  Seconds(1.2);
  EXPECT_TRUE(AdManager::IsInterAd_WaitTimeOk());
}

TEST_F(AdManagerTest, TheBottomBannerShowsOnTheNetworkAndHides) {
  StartAds();
  EXPECT_TRUE(AdManager::IsBannerReady());
  AdManager::ShowBannerAd();
  EXPECT_TRUE(AdManager::isBannerShow());
  // The facade's own flag and the SDK's state are checked side by side, since either could change
  // without the other.
  EXPECT_TRUE(sdk().BannerShown(kBanner));
  AdManager::HideBannerAd();
  EXPECT_FALSE(AdManager::isBannerShow());
  EXPECT_FALSE(sdk().BannerShown(kBanner));
  // TopOn offers no middle square banner.
  EXPECT_FALSE(AdManager::IsCubeReady());
}

TEST_F(AdManagerTest, TheNativeEndpointsReportByMessage) {
  StartAds();
  // Held open, the SDK reports no result of its own, so what arrives below comes from the messages
  // alone.
  sdk().SetHoldOpen(true);
  std::vector<std::string> order;
  AdManager::OnAdClose = [&] { order.push_back("closed"); };
  AdManager::ShowRewardAdConfig([&](bool ok) { order.push_back(ok ? "reward" : "no reward"); });
  AdManager::ShowInterstitialAd([&] { order.push_back("interstitial"); }, AdManager::kAutoAdType);
  auto* object = AdManager::Instance()->gameObject();
  ASSERT_TRUE(rt().SendMessage(object->name(), "NativeRewardComplete", ""));
  ASSERT_TRUE(rt().SendMessage(object->name(), "NativeInterstitialClose", ""));
  ASSERT_TRUE(rt().SendMessage(object->name(), "AdLog", "native line"));
  // The messages were accepted but only queue their work, so no callback runs inside SendMessage.
  EXPECT_TRUE(order.empty());
  Frames(1);
  // Each ending runs its own callback first and then the shared close hook, in the order in which
  // the messages came.
  EXPECT_EQ(order, (std::vector<std::string>{"reward", "closed", "interstitial", "closed"}));
  EXPECT_EQ(CountLogs("native line"), 1);
}

}  // namespace
}  // namespace sdk_test
