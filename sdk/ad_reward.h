#pragma once
// Which network shows a rewarded video: a named network when it is ready,
// otherwise the language's preference list followed by every registered
// network, skipping in a first pass the network the weighted choice has
// just picked more than once; or the weighted choice itself.
#include <string>
#include <utility>

#include "sdk/ad_base.h"
#include "sdk/ad_choice_lists.h"

namespace Z_SDK {

class AdReward {
 public:
  AdReward() = delete;

  // (ready, "A_Auto," list of the ready entries). For A_Auto and A_Config
  // any ready entry counts; for a named key only that one.
  static std::pair<bool, std::string> IsRewardAdReady(ADTYPE adtype, const AdTable& table);
  static AdBase* GetFirstReadyAd(const AdTable& table);
  // Shows on one network; false when it cannot.
  static bool RewardVideoShow(ADTYPE adtype, const AdTable& table);
  // The plain choice; true when a video was shown.
  static bool ShowRewardAd(LookCount& lookCount, ADTYPE adtype, const AdTable& table);
  // The weighted choice with its repeat limit; true when a video was shown.
  static bool ShowRewardAdConfig(LookCount& lookCount, const AdTable& table);
  // A weighted draw among the ready keys other than `excluded`; A_Auto when
  // none is ready.
  static ADTYPE GetRewardOkExclude(ADTYPE excluded, const AdTable& table);
  static int GetAdLoacWeight(ADTYPE key);
};

}  // namespace Z_SDK
