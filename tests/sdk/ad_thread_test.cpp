// Ad results raised on the ad SDK's own thread reach the game only on the
// main thread, the frame after, in the order the SDK reported them. Run
// under ThreadSanitizer too.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ad_fixture.h"

namespace sdk_test {
namespace {

using platform::AdCallbackInfo;
using platform::AdEvent;
using platform::AdKind;
using platform::VideoOutcome;

class AdThreadTest : public AdTest {
 protected:
  void SetUp() override {
    AdTest::SetUp();
    main_ = std::this_thread::get_id();
    AdManager::OnRewardClose = [this] { Record("OnRewardClose"); };
    AdManager::OnAdClose = [this] { Record("OnAdClose"); };
  }
  void Record(const std::string& what) {
    order.push_back(what);
    if (std::this_thread::get_id() != main_) offMain = true;
  }
  std::function<void(bool)> RewardStep() {
    return [this](bool ok) { Record(ok ? "onRewarded(true)" : "onRewarded(false)"); };
  }

  std::vector<std::string> order;
  bool offMain = false;
  std::thread::id main_;
};

TEST_F(AdThreadTest, RewardThenCloseInOneFrameRunInOrderOnTheMainThreadNextFrame) {
  StartAds();
  sdk().SetHoldOpen(true);
  ASSERT_TRUE(AdManager::IsRewardAdOk());
  AdManager::ShowRewardAdConfig(RewardStep());
  ASSERT_TRUE(sdk().IsPlaying());

  sdk().Finish(VideoOutcome::Rewarded);
  sdk().WaitIdle();
  EXPECT_NE(sdk().CallbackThreadId(), main_);
  // Nothing of the game runs inside the SDK's callbacks.
  EXPECT_TRUE(order.empty());

  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"onRewarded(true)", "OnRewardClose", "OnAdClose"}));
  EXPECT_FALSE(offMain);
  Frames(3);
  EXPECT_EQ(order.size(), 3u);
}

TEST_F(AdThreadTest, AVideoEndingWithoutItsRewardRunsOnlyTheCloseHooks) {
  StartAds();
  for (VideoOutcome outcome : {VideoOutcome::ClosedEarly, VideoOutcome::FailsToPlay}) {
    order.clear();
    sdk().SetOutcome(outcome);
    AdManager::ShowRewardAdConfig(RewardStep());
    Deliver();
    EXPECT_EQ(order, (std::vector<std::string>{"OnRewardClose", "OnAdClose"}))
        << static_cast<int>(outcome);
  }
  EXPECT_EQ(sdk().ShownCount(AdKind::Rewarded), 2);
}

TEST_F(AdThreadTest, OneRewardPerShownVideo) {
  StartAds();
  sdk().SetHoldOpen(true);
  AdManager::ShowRewardAdConfig(RewardStep());
  // The SDK reports the reward twice for the one video.
  AdCallbackInfo info{kRewarded, "{}", "", "", 1.0};
  sdk().Raise(AdKind::Rewarded, AdEvent::Reward, info);
  sdk().Raise(AdKind::Rewarded, AdEvent::Reward, info);
  sdk().Raise(AdKind::Rewarded, AdEvent::Close, info);
  Deliver();
  EXPECT_EQ(order, (std::vector<std::string>{"onRewarded(true)", "OnRewardClose", "OnAdClose"}));

  // A stray report with no video of ours on screen grants nothing, though
  // the kept callback is still there.
  order.clear();
  sdk().Raise(AdKind::Rewarded, AdEvent::Reward, info);
  Deliver();
  EXPECT_TRUE(order.empty());

  // The stand-in still holds the first video on screen: take it off.
  sdk().Finish(VideoOutcome::ClosedEarly);
  Deliver();
  // The next shown video may grant again, with the kept callback.
  sdk().SetHoldOpen(false);
  order.clear();
  AdManager::ShowRewardAd2();
  Deliver();
  EXPECT_EQ(order, (std::vector<std::string>{"onRewarded(true)", "OnRewardClose", "OnAdClose"}));
}

TEST_F(AdThreadTest, NothingToShowRunsOnlyTheAdClosedHook) {
  StartAds();
  sdk().SetReady(false);
  AdManager::ShowRewardAdConfig(RewardStep());
  EXPECT_TRUE(order.empty());
  Deliver();
  EXPECT_EQ(order, (std::vector<std::string>{"OnAdClose"}));
  EXPECT_EQ(sdk().ShownCount(), 0);

  order.clear();
  bool closed = false;
  AdManager::ShowInterstitialAd([&] { closed = true; }, AdManager::kAutoAdType);
  Deliver();
  EXPECT_EQ(order, (std::vector<std::string>{"OnAdClose"}));
  EXPECT_FALSE(closed);
}

TEST_F(AdThreadTest, AnInterstitialCloseRunsItsCallbackThenTheHook) {
  StartAds();
  ASSERT_TRUE(AdManager::IsInterAdOk());
  AdManager::ShowInterstitialAd([this] { Record("onClose"); }, AdManager::kAutoAdType);
  EXPECT_TRUE(order.empty());
  Deliver();
  EXPECT_EQ(order, (std::vector<std::string>{"onClose", "OnAdClose"}));
  EXPECT_FALSE(offMain);

  // Shown again without a callback: the kept one is dropped.
  order.clear();
  Seconds(6);
  AdManager::ShowInterstitialAd(AdManager::kAutoAdType);
  Deliver();
  EXPECT_EQ(order, (std::vector<std::string>{"OnAdClose"}));
}

// The facade's handlers may be called on any thread; results queued from
// another thread while the main thread drains frames are all run, once.
TEST_F(AdThreadTest, ResultsQueuedFromAnotherThreadWhileFramesRunAreRunOnce) {
  StartAds();
  AdManager* manager = AdManager::Instance();
  ASSERT_NE(manager, nullptr);
  int closes = 0;
  AdManager::OnAdClose = [&] { ++closes; };
  AdManager::ShowInterstitialAd([] {}, AdManager::kAutoAdType);
  Deliver();
  closes = 0;

  constexpr int kReports = 2000;
  std::atomic<bool> done{false};
  std::thread network([&] {
    for (int i = 0; i < kReports; ++i) manager->OnInterstitialClose();
    done = true;
  });
  while (!done) Frames(1);
  network.join();
  Frames(1);
  EXPECT_EQ(closes, kReports);
  EXPECT_EQ(manager->PendingResults(), 0u);
}

}  // namespace
}  // namespace sdk_test
