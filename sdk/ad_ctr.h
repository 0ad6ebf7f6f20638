#pragma once
// The mediation controller the ad facade owns: the table of registered ad
// networks, and which of them is asked for each kind of ad (the choices
// live in AdReward, AdInterstitial and AdBanner; A_Config hands the choice
// to the weighted configuration). Main thread only.
#include <memory>

#include "sdk/ad_base.h"
#include "sdk/ad_choice_lists.h"

namespace Z_SDK {

class AdCtr {
 public:
  AdTable m_AdDic;
  LookCount lookCount;
  LookCount lookInterstitialCount;

  // Fresh look counts, the other networks' hooks, the conversion trackers,
  // then every registered entry's RegisterInit in table order.
  void Init();
  void RegisterAd(std::shared_ptr<AdBase> ad);
  void Update();
  void RetryInitSdk() {}

  bool IsRewardAdReady(ADTYPE adtype);
  bool IsRewardAdOk2(ADTYPE adtype);
  bool IsInterAdReady(ADTYPE adtype);
  bool IsBannerReady(ADTYPE adtype);
  bool IsCubeReady(ADTYPE adtype);
  bool IsExpressFeedReady(ADTYPE adtype);

  // The shows answer whether an ad was shown.
  bool ShowRewardAd(ADTYPE adtype);
  bool ShowRewardAdConfig();
  bool ShowRewardAd2();
  bool ShowInterstitialAd(ADTYPE adtype);
  bool ShowInterstitialAdConfig();
  bool IsInterAd_WaitTimeReady(ADTYPE) { return false; }
  void ShowInterstitialAd_WaitTime(ADTYPE) {}
  void ShowFullScreenVideoAd() {}
  bool IsFullScreenVideoAdReady() { return false; }

  void ShowBannerAd(ADTYPE adtype);
  void HideBannerAd();
  void ShowClueAd(ADTYPE adtype);
  void HideClueAd();
  void ShowExpressFeedAd(ADTYPE adtype);
  void HideExpressFeedAd();
  void OnExitGame();
  void LoginAccount();
};

}  // namespace Z_SDK
