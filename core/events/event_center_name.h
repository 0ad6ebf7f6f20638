#pragma once
// The named events of the SDK bus; an event's key is its member's name.
#include <string_view>

namespace Z_SDK {

enum class EventCenterName {
  PlayVideoName = 0,
  PlayInterstitialName = 1,
  RewardComplete = 2,
  RewardClose = 3,
  RewardFail = 4,
  InterstitialClose = 5,
  AdClose = 6,
  PlayAd = 7,
  TopOnEcpm = 8,
  UserInfo = 9,
  LoginOut = 10,
  SwitchAccount = 11,
  IDFA = 12,
  LanguageChanged = 13,
  OnUserDataSignError = 14,
  Ecpm = 15,
  ADSourceName = 16,
  AppLovinAdRevenue = 17,
  InstallReferrer = 19,
};

// The member's name ("RewardClose"); empty for a value with no member.
std::string_view ToString(EventCenterName name);

}  // namespace Z_SDK
