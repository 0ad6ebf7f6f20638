#pragma once
// Which network shows an interstitial (a full-screen video, when a network
// has one ready, counts as one): the same choices as rewarded videos, and
// never within 6 s of the last show on the trusted clock.
#include <cstdint>
#include <string>
#include <utility>

#include "sdk/ad_base.h"
#include "sdk/ad_choice_lists.h"

namespace Z_SDK {

class AdInterstitial {
 public:
  AdInterstitial() = delete;

  static constexpr int64_t kSpacingSeconds = 6;
  // When the last interstitial or full-screen video started (trusted Unix
  // seconds).
  static inline int64_t lastPlayTime = 0;

  static std::pair<bool, std::string> IsInterAdReady(ADTYPE adtype, const AdTable& table);
  static AdBase* GetFirstReadyAd(const AdTable& table);
  static bool InterstitialShow(ADTYPE adtype, const AdTable& table);
  static bool ShowInterstitialAd(ADTYPE adtype, const AdTable& table);
  static bool ShowInterstitialAdConfig(LookCount& lookCount, const AdTable& table);
  static ADTYPE GetInterstitialOkExclude(ADTYPE excluded, const AdTable& table);
  static int GetAdLoacWeight(ADTYPE key);

 private:
  static bool Spaced();
};

}  // namespace Z_SDK
