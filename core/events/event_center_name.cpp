/*
 * Turns each enum member into the text that keys its list on the bus, so a text sender using
 * "RewardClose" reaches handlers added with the enum member. Renaming a string here separates the
 * two.
 */
#include "core/events/event_center_name.h"

namespace Z_SDK {

// The views point at string literals, so they stay valid for the whole program and callers may
// keep them.
std::string_view ToString(EventCenterName name) {
  switch (name) {
    case EventCenterName::PlayVideoName: return "PlayVideoName";
    case EventCenterName::PlayInterstitialName: return "PlayInterstitialName";
    case EventCenterName::RewardComplete: return "RewardComplete";
    case EventCenterName::RewardClose: return "RewardClose";
    case EventCenterName::RewardFail: return "RewardFail";
    case EventCenterName::InterstitialClose: return "InterstitialClose";
    case EventCenterName::AdClose: return "AdClose";
    case EventCenterName::PlayAd: return "PlayAd";
    case EventCenterName::TopOnEcpm: return "TopOnEcpm";
    case EventCenterName::UserInfo: return "UserInfo";
    case EventCenterName::LoginOut: return "LoginOut";
    case EventCenterName::SwitchAccount: return "SwitchAccount";
    case EventCenterName::IDFA: return "IDFA";
    case EventCenterName::LanguageChanged: return "LanguageChanged";
    case EventCenterName::OnUserDataSignError: return "OnUserDataSignError";
    case EventCenterName::Ecpm: return "Ecpm";
    case EventCenterName::ADSourceName: return "ADSourceName";
    case EventCenterName::AppLovinAdRevenue: return "AppLovinAdRevenue";
    case EventCenterName::InstallReferrer: return "InstallReferrer";
  }
  // Reached by a value without a member, such as a cast 18, which lies in the gap between 17 and
  // 19.
  return {};
}

}  // namespace Z_SDK
