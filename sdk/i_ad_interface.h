#pragma once
// The adapter of one ad network: the operations an entry forwards to the
// network's SDK. `adtype` is the caller's network key, which adapters may
// ignore.
#include "sdk/ad_type.h"

class IAdInterface {
 public:
  using ADTYPE = Z_SDK::ADTYPE;
  virtual ~IAdInterface() = default;

  virtual void Init() = 0;
  virtual void RetryInitSdk() = 0;
  virtual bool IsBannerReady(ADTYPE adtype) = 0;
  virtual void ShowBannerAd(ADTYPE adtype) = 0;
  virtual void HideBannerAd() = 0;
  // The middle square banner.
  virtual bool IsCubeReady(ADTYPE adtype) = 0;
  virtual void ShowClueAd(ADTYPE adtype) = 0;
  virtual void HideClueAd() = 0;
  virtual bool IsInterAdReady(ADTYPE adtype) = 0;
  virtual bool IsInterAd_WaitTimeReady(ADTYPE adtype) = 0;
  virtual void ShowInterstitialAd_WaitTime(ADTYPE adtype) = 0;
  virtual void ShowInterstitialAd(ADTYPE adtype) = 0;
  virtual bool IsRewardAdReady(ADTYPE adtype) = 0;
  virtual void ShowRewardAd(ADTYPE adtype) = 0;
  virtual void ShowRewardAdConfig() = 0;
  virtual void ShowRewardAd2() = 0;
  virtual bool IsFullScreenVideoAdReady() = 0;
  virtual void ShowFullScreenVideoAd() = 0;
  virtual void ShowExpressFeedAd(ADTYPE adtype) = 0;
  virtual void HideExpressFeedAd() = 0;
  virtual bool IsExpressFeedReady(ADTYPE adtype) = 0;
  virtual void OnExitGame() = 0;
};
