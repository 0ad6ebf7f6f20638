// The ad facade's least form over the rewarded-video stand-in.
#include <gtest/gtest.h>

#include <vector>

#include "platform/rewarded_video.h"
#include "sdk/ad_manager.h"

namespace {

class AdManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    AdManager::ResetForTests();
    AdManager::OnAdClose = nullptr;
    platform::RewardedVideo::Get().Reset();
  }
  platform::RewardedVideo& video() { return platform::RewardedVideo::Get(); }
};

TEST_F(AdManagerTest, NothingIsReadyOrPlayedBeforeTheController) {
  int steps = 0;
  EXPECT_FALSE(AdManager::IsRewardAdOk());
  AdManager::ShowRewardAdConfig([&](bool) { ++steps; });
  AdManager::ShowRewardAd2();
  EXPECT_EQ(video().ShownCount(), 0);
  EXPECT_EQ(steps, 0);
  AdManager::Init();
  EXPECT_TRUE(AdManager::IsRewardAdOk());
  video().SetReady(false);
  EXPECT_FALSE(AdManager::IsRewardAdOk());
}

TEST_F(AdManagerTest, TheStepGetsTheOutcomeThenTheCloseHookRuns) {
  AdManager::Init();
  std::vector<std::string> order;
  AdManager::OnAdClose = [&] { order.push_back("closed"); };
  AdManager::ShowRewardAdConfig([&](bool ok) { order.push_back(ok ? "reward" : "no reward"); });
  video().SetOutcome(platform::VideoOutcome::ClosedEarly);
  AdManager::ShowRewardAdConfig([&](bool ok) { order.push_back(ok ? "reward" : "no reward"); });
  EXPECT_EQ(order, (std::vector<std::string>{"reward", "closed", "no reward", "closed"}));
}

TEST_F(AdManagerTest, ShowRewardAd2KeepsTheStepFromBefore) {
  AdManager::Init();
  int rewards = 0;
  AdManager::ShowRewardAdConfig([&](bool ok) { rewards += ok; });
  AdManager::ShowRewardAd2();
  AdManager::ShowRewardAd2();
  EXPECT_EQ(rewards, 3);
  EXPECT_EQ(video().ShownCount(), 3);
}

TEST_F(AdManagerTest, AHeldVideoEndsWhenTheTestFinishesIt) {
  AdManager::Init();
  video().SetHoldOpen(true);
  int steps = 0;
  AdManager::ShowRewardAdConfig([&](bool ok) { steps += ok ? 1 : 100; });
  EXPECT_TRUE(video().IsPlaying());
  EXPECT_EQ(steps, 0);
  // A second request while one plays shows nothing.
  AdManager::ShowRewardAd2();
  EXPECT_EQ(video().ShownCount(), 1);
  video().Finish(platform::VideoOutcome::ClosedEarly);
  EXPECT_EQ(steps, 100);
  EXPECT_FALSE(video().IsPlaying());
}

TEST_F(AdManagerTest, AThrowingStepOrHookIsLoggedNotPassedOn) {
  AdManager::Init();
  bool hookRan = false;
  AdManager::OnAdClose = [&] {
    hookRan = true;
    throw std::runtime_error("hook");
  };
  EXPECT_NO_THROW(AdManager::ShowRewardAdConfig([](bool) { throw std::runtime_error("step"); }));
  EXPECT_TRUE(hookRan);
}

}  // namespace
