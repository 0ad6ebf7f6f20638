#pragma once
// Which network shows the bottom banner, the middle square banner or the
// express feed: a named network when it is ready, otherwise the first ready
// one of the language's list and the registered networks, in shuffled order.
#include <string>
#include <utility>

#include "sdk/ad_base.h"

namespace Z_SDK {

class AdBanner {
 public:
  AdBanner() = delete;

  static std::pair<bool, std::string> IsBannerReady(const AdTable& table, ADTYPE adtype);
  static std::pair<bool, std::string> IsCubeBannerReady(const AdTable& table, ADTYPE adtype);
  static std::pair<bool, std::string> IsExpressFeedReady(const AdTable& table, ADTYPE adtype);
  // True when shown on a network.
  static bool ShowBannerAd(const AdTable& table, ADTYPE adtype);
  static bool ShowCubeBannerAd(const AdTable& table, ADTYPE adtype);
  static bool ShowExpressFeedAd(const AdTable& table, ADTYPE adtype);
};

}  // namespace Z_SDK
