#pragma once
// The TopOn network's adapter: reads "TopOnAsset", starts the ad SDK, keeps
// a rewarded-video and an interstitial placement auto-loading, loads a
// bottom banner, and turns the SDK's callbacks into SDK bus events.
//
// The SDK calls back on a thread of its own. Those handlers only build log
// lines and hand the bus events to the main-thread dispatcher (Z_SDK::Loom),
// in the order the SDK reported them: the bus is main-thread only.
// Everything else (start, loads, readiness, shows) runs on the main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ad_sdk.h"
#include "sdk/i_ad_interface.h"

class TopOnAdAdapter : public IAdInterface {
 public:
  static constexpr const char* kConfigError = "请检查 TopOnAsset 配置文件";

  // The one adapter.
  static inline std::shared_ptr<TopOnAdAdapter> Adapter;
  // Makes and starts the adapter once; the same one afterwards.
  static std::shared_ptr<IAdInterface> Create();

  std::string appid;
  std::string appKey;
  std::string rewardedID;
  std::string interstitialID;
  std::string bannerID;
  // When a rewarded reload was last asked for (trusted Unix seconds).
  int64_t lastLoadTime = 0;

  void Init() override;
  void RetryInitSdk() override {}
  bool IsBannerReady(ADTYPE) override { return true; }
  void ShowBannerAd(ADTYPE) override;
  void HideBannerAd() override;
  bool IsCubeReady(ADTYPE) override { return false; }
  void ShowClueAd(ADTYPE) override {}
  void HideClueAd() override {}
  bool IsInterAdReady(ADTYPE) override;
  bool IsInterAd_WaitTimeReady(ADTYPE) override { return false; }
  void ShowInterstitialAd_WaitTime(ADTYPE) override {}
  // No readiness check here: the controller's spacing and scan come first.
  void ShowInterstitialAd(ADTYPE) override;
  // Ready, or asks for a reload at most once every 3 s while none is.
  bool IsRewardAdReady(ADTYPE) override;
  void ShowRewardAd(ADTYPE) override;
  void ShowRewardAdConfig() override {}
  void ShowRewardAd2() override {}
  bool IsFullScreenVideoAdReady() override { return false; }
  void ShowFullScreenVideoAd() override {}
  void ShowExpressFeedAd(ADTYPE) override {}
  void HideExpressFeedAd() override {}
  bool IsExpressFeedReady(ADTYPE) override { return false; }
  void OnExitGame() override {}

  // Adds the rewarded placement to the auto-load after `itime` seconds.
  void LoadReward(float itime);
  void addLoadAdVideo(float itime);
  void LoadInterstitial();
  void loadBannerAd();

  // The SDK's callbacks (its thread).
  static void OnRewardedEvent(platform::AdEvent event, const platform::AdCallbackInfo& info);
  static void OnInterstitialEvent(platform::AdEvent event, const platform::AdCallbackInfo& info);
  static void OnBannerEvent(platform::AdEvent event, const platform::AdCallbackInfo& info);

  // For tests: no adapter.
  static void ResetForTests();
};
