#pragma once
// An adapter for an ad network written as a Java class: each operation
// calls one static method of the class, on Android only (elsewhere
// readiness is false and the rest does nothing). Nothing makes one in this
// build; it is the way in for a network implemented on the Java side.
#include <memory>
#include <string>

#include "sdk/i_ad_interface.h"

class AdAndroid : public IAdInterface {
 public:
  // Opens the class and calls its "init" with the configuration; nothing
  // off Android. A Java failure is logged and the adapter is kept.
  static std::shared_ptr<AdAndroid> Init(const std::string& jsonConfig,
                                         const std::string& androidJavaClass);

  bool androidCall = false;
  std::string javaClass;

  void Init() override {}
  void RetryInitSdk() override;
  bool IsBannerReady(ADTYPE) override;
  void ShowBannerAd(ADTYPE) override;
  void HideBannerAd() override;
  bool IsCubeReady(ADTYPE) override;
  void ShowClueAd(ADTYPE) override;
  void HideClueAd() override;
  bool IsInterAdReady(ADTYPE) override;
  bool IsInterAd_WaitTimeReady(ADTYPE adtype) override { return IsInterAdReady(adtype); }
  void ShowInterstitialAd_WaitTime(ADTYPE adtype) override { ShowInterstitialAd(adtype); }
  void ShowInterstitialAd(ADTYPE) override;
  bool IsRewardAdReady(ADTYPE) override;
  void ShowRewardAd(ADTYPE) override;
  void ShowRewardAdConfig() override { ShowRewardAd(ADTYPE::A_Auto); }
  void ShowRewardAd2() override { ShowRewardAd(ADTYPE::A_Auto); }
  bool IsFullScreenVideoAdReady() override;
  void ShowFullScreenVideoAd() override;
  void ShowExpressFeedAd(ADTYPE) override;
  void HideExpressFeedAd() override;
  bool IsExpressFeedReady(ADTYPE) override;
  void OnExitGame() override;

 private:
  // A Java failure is logged with the class name; readiness is then false.
  bool Ask(const char* method);
  void Call(const char* method);
};
