// The TopOn network: its registration, its start from "TopOnAsset", the
// placements it keeps loading, the throttled rewarded reload, and the SDK's
// callbacks on the bus.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ad_fixture.h"
#include "core/events/event_center.h"
#include "engine/resources.h"
#include "sdk/ad_config_assets.h"
#include "sdk/top_on_ad_adapter.h"
#include "support/temp_dir.h"

namespace sdk_test {
namespace {

using platform::AdCallbackInfo;
using platform::AdEvent;
using platform::AdKind;

// Extends the ad fixture with a resource folder that each test can fill itself. The app key is
// static and outlives a test, so it is put back at the end.
class TopOnTest : public AdTest {
 protected:
  void TearDown() override {
    AdConfigAssets::SetTopOnAppKey(defaultKey_);
    AdTest::TearDown();
  }
  // The built-in resources from a folder of the test's own.
  void Resources(const std::vector<std::pair<std::string, std::string>>& files) {
    // Each call makes a fresh folder in place of the one before, so files of an earlier case
    // cannot leak into the next. The member keeps the folder alive for as long as the test may
    // load from it.
    dir_ = std::make_unique<testing_support::TempDir>();
    for (const auto& [name, text] : files) {
      // A name may contain subfolders, as in "ZSDK/Android/Other/AnalyzeAsset.json", and ofstream
      // does not create them.
      std::filesystem::create_directories(std::filesystem::path(dir_->File(name)).parent_path());
      std::ofstream(dir_->File(name)) << text;
    }
    engine::Resources::SetRoot(dir_->path());
  }
  // Use this only after the ads have started; until then the static pointer is null.
  TopOnAdAdapter& adapter() { return *TopOnAdAdapter::Adapter; }

  std::unique_ptr<testing_support::TempDir> dir_;
  // Read while the test object is being built, which is before SetUp and the test body can change
  // the setting.
  std::string defaultKey_ = AdConfigAssets::TopOnAppKey();
};

TEST_F(TopOnTest, RegisteredBeforeTheScenesAndStartedWithTheAds) {
  // This test goes through the boot order by hand instead of using StartAds, so that the state
  // between registering and starting can be checked.
  TopOnRegister::Register();
  ASSERT_NE(AdManager::AdCtr(), nullptr);
  EXPECT_EQ(AdManager::AdCtr()->m_AdDic.size(), 1u);
  EXPECT_TRUE(AdManager::AdCtr()->m_AdDic.Contains(Z_SDK::ADTYPE::A_Auto));
  // Not started before the ads are.
  EXPECT_EQ(TopOnAdAdapter::Adapter, nullptr);
  EXPECT_FALSE(sdk().initialised());
  // The registration is keyed by ad type, so a second one for A_Auto only logs a warning.
  TopOnRegister::Register();
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "===已经创建过了:A_Auto"), 1);

  Z_SDK::Loom::Initialize();
  // Creating the ad manager is the step that starts the network registered earlier; before it the
  // SDK was not initialised.
  AdManager::Create();
  EXPECT_TRUE(sdk().initialised());
  EXPECT_TRUE(sdk().logDebug());
  EXPECT_EQ(sdk().appId(), "a62b013be01931");
  // The shipped record leaves the key to the setting.
  EXPECT_EQ(sdk().appKey(), AdConfigAssets::TopOnAppKey());
  EXPECT_EQ(CountLogs("5f2e8c1a"), 0);

  // The banner loads at once, the rewarded placement a second later, the
  // interstitial a second after that.
  auto banner = sdk().BannerLoad(kBanner);
  ASSERT_TRUE(banner.has_value());
  EXPECT_EQ(banner->at("banner_ad_size"), "1920x100");
  EXPECT_TRUE(sdk().AutoLoaded(AdKind::Rewarded).empty());
  // The checks sit on both sides of each delay: the rewarded placement is absent at 0.9 s and
  // present at 1.1 s, and the interstitial, still absent then, is there at 2.1 s.
  Seconds(0.9);
  EXPECT_TRUE(sdk().AutoLoaded(AdKind::Rewarded).empty());
  Seconds(0.2);
  EXPECT_EQ(sdk().AutoLoaded(AdKind::Rewarded), (std::vector<std::string>{kRewarded}));
  EXPECT_TRUE(sdk().AutoLoaded(AdKind::Interstitial).empty());
  Seconds(1);
  EXPECT_EQ(sdk().AutoLoaded(AdKind::Interstitial), (std::vector<std::string>{kInterstitial}));
}

TEST_F(TopOnTest, ABadRecordStartsNothingAndNothingIsEverReady) {
  // Valid placement ids shared by the broken records, so that each case fails only for the reason
  // in its name.
  const std::string part = R"("RewardVideoCodeID": "r1", "InterteristalCodeID": "i1")";
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
  };
  // A key that is present but empty counts as an error, while a record with no key at all falls
  // back to the setting, as the first test shows.
  const std::vector<Case> cases = {
      {"no record", {}},
      {"not JSON", {{"TopOnAsset.json", "{android"}}},
      {"no android part", {{"TopOnAsset.json", R"({"ios": {"appId": "a", )" + part + "}}"}}},
      {"empty app id", {{"TopOnAsset.json", R"({"android": {"appId": "", )" + part + "}}"}}},
      {"empty key",
       {{"TopOnAsset.json", R"({"android": {"appId": "a", "appKey": "", )" + part + "}}"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAds();
    Resources(c.files);
    // Log lines add up over the cases, so each case compares with the count just before its own
    // start.
    const int before = CountLogs(engine::LogType::Error, TopOnAdAdapter::kConfigError);
    StartAds();
    EXPECT_EQ(CountLogs(engine::LogType::Error, TopOnAdAdapter::kConfigError), before + 1);
    EXPECT_FALSE(sdk().initialised());
    EXPECT_FALSE(AdManager::IsRewardAdOk());
    EXPECT_FALSE(AdManager::IsInterAdOk());
    // A good start asks for the rewarded placement after one second. Waiting two makes the zero
    // below meaningful.
    Seconds(2);
    EXPECT_EQ(sdk().AutoLoadAdds(AdKind::Rewarded, "r1"), 0);
    // The banner question still answers true; its show does nothing.
    EXPECT_TRUE(AdManager::IsBannerReady());
    AdManager::ShowBannerAd();
    EXPECT_EQ(sdk().ShownCount(), 0);
  }
}

TEST_F(TopOnTest, TheRewardedReloadIsAskedAtMostOnceEveryThreeSeconds) {
  StartAds();
  // Only a question that finds the placement not ready can ask for a reload.
  sdk().SetReady(kRewarded, false);
  // The start may have added the placement already, so the checks below count from here and not
  // from zero.
  const int loads = sdk().AutoLoadAdds(AdKind::Rewarded, kRewarded);
  // Questions at t = 0, 1 and 3 on the trusted clock: reloads at 0 and 3,
  // each added a second after it was asked for.
  EXPECT_FALSE(adapter().IsRewardAdReady(Z_SDK::ADTYPE::A_Auto));
  Seconds(1);
  EXPECT_EQ(sdk().AutoLoadAdds(AdKind::Rewarded, kRewarded), loads + 1);
  EXPECT_FALSE(adapter().IsRewardAdReady(Z_SDK::ADTYPE::A_Auto));
  Seconds(2);
  // The question at t = 1 fell within three seconds of the first reload, so nothing was added for
  // it.
  EXPECT_EQ(sdk().AutoLoadAdds(AdKind::Rewarded, kRewarded), loads + 1);
  // This is exactly three seconds after the first reload, and that is already enough for the next
  // one. It is added at t = 4, inside the 1.1 s that follow.
  EXPECT_FALSE(adapter().IsRewardAdReady(Z_SDK::ADTYPE::A_Auto));
  Seconds(1.1);
  EXPECT_EQ(sdk().AutoLoadAdds(AdKind::Rewarded, kRewarded), loads + 2);

  // Ready: no reload.
  sdk().SetReady(kRewarded, true);
  // Five seconds put the next question well past the three-second limit, so the unchanged count
  // can only come from the placement being ready.
  Seconds(5);
  EXPECT_TRUE(adapter().IsRewardAdReady(Z_SDK::ADTYPE::A_Auto));
  Seconds(1.1);
  EXPECT_EQ(sdk().AutoLoadAdds(AdKind::Rewarded, kRewarded), loads + 2);
}

TEST_F(TopOnTest, WithoutARewardedIdNothingIsReadyOrReloaded) {
  // A missing rewarded id and an empty banner id do not make the record bad: the SDK still starts,
  // and the interstitial still loads.
  Resources({{"TopOnAsset.json",
              R"({"android": {"appId": "a1", "InterteristalCodeID": "i1", "BannerCodeID": ""}})"}});
  StartAds();
  EXPECT_TRUE(sdk().initialised());
  EXPECT_EQ(CountLogs("==TopOn 激励广告ID为空跳过加载"), 1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(AdManager::IsRewardAdOk());
    // Longer than the reload limit, so each of the three questions would be free to ask for a
    // reload if there were an id.
    Seconds(3.5);
  }
  EXPECT_TRUE(sdk().AutoLoaded(AdKind::Rewarded).empty());
  EXPECT_EQ(sdk().AutoLoaded(AdKind::Interstitial), (std::vector<std::string>{"i1"}));
  EXPECT_FALSE(sdk().BannerLoad("").has_value());
}

TEST_F(TopOnTest, TheAnalyticsChannelIsTheSdksChannel) {
  // The record has to be read before Resources moves the root to the new folder, which holds only
  // the files passed to it.
  std::string topOn = engine::Resources::Load("TopOnAsset").value();
  Resources({{"TopOnAsset.json", topOn},
             {"ZSDK/Android/Other/AnalyzeAsset.json", R"({"TalkingDataChannel": "taptap"})"}});
  StartAds();
  EXPECT_EQ(sdk().channel(), "taptap");
}

TEST_F(TopOnTest, ARewardThenACloseReachTheBusInOrderOnTheMainThread) {
  StartAds();
  auto owner = std::make_shared<int>(0);
  std::vector<std::string> events;
  bool offMain = false;
  const auto main = std::this_thread::get_id();
  for (auto name :
       {Z_SDK::EventCenterName::TopOnEcpm, Z_SDK::EventCenterName::RewardComplete,
        Z_SDK::EventCenterName::RewardClose, Z_SDK::EventCenterName::InterstitialClose}) {
    // The name is captured by value because the loop variable is gone when the event arrives. The
    // other captures are locals that outlive the callbacks.
    Z_SDK::EventCenter::AddEvent(owner, name, Z_SDK::EventAction([&, name](const std::any& a) {
                                   std::string text(Z_SDK::ToString(name));
                                   // The pointer form of any_cast gives null for another payload
                                   // type, so only an event that carries a double gets a number
                                   // added.
                                   if (auto* ecpm = std::any_cast<double>(&a))
                                     text += " " + std::to_string(*ecpm);
                                   events.push_back(text);
                                   offMain |= std::this_thread::get_id() != main;
                                 }));
  }
  // The revenue of 2.5 set here comes out as "2.500000", because std::to_string prints six
  // decimals.
  AdCallbackInfo info{kRewarded, "{}", "", "", 2.5};
  sdk().Raise(AdKind::Rewarded, AdEvent::PlayStart, info);
  sdk().Raise(AdKind::Rewarded, AdEvent::Reward, info);
  sdk().Raise(AdKind::Rewarded, AdEvent::Close, info);
  sdk().Raise(AdKind::Interstitial, AdEvent::Close, {kInterstitial, "{}", "", "", 0});
  // Waits until the SDK has raised all four callbacks. The list is still empty after that, so they
  // were held back for the main thread, and one frame then delivers them all in order.
  sdk().WaitIdle();
  EXPECT_TRUE(events.empty());
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"TopOnEcpm 2.500000", "RewardComplete", "RewardClose",
                                              "InterstitialClose"}));
  EXPECT_FALSE(offMain);
  EXPECT_EQ(CountLogs("== [TopOn] onRewardedVideoAdPlayClosed:placementId:" +
                      std::string(kRewarded) + "  json:{}"),
            1);
}

}  // namespace
}  // namespace sdk_test
