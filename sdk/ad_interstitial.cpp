/*
 * Chooses the network for an interstitial and keeps a minimum gap between shows.
 * ShowInterstitialAdConfig gets a key from the weighted choice and passes it to
 * ShowInterstitialAd, which tries that key or walks the language's list through InterstitialShow.
 * InterstitialShow stamps lastPlayTime, and Spaced reads it both for readiness and right before a
 * show.
 */
#include "sdk/ad_interstitial.h"

#include <vector>

#include "core/events/event_center.h"
#include "core/sdk_tools_time.h"
#include "engine/debug.h"
#include "sdk/ad_random_ctr.h"
#include "sdk/ad_reward.h"
#include "sdk/ad_weighted_pick.h"

namespace Z_SDK {

namespace {
bool FullScreenOrInterReady(AdBase& entry) {
  return entry.IsFullScreenVideoAdReady() || entry.IsInterAdReady(ADTYPE::A_Auto);
}
}  // namespace

bool AdInterstitial::Spaced() {
  // With a last show at 100, second 105 is refused and 106 allowed. The initial 0 lets the first
  // show through, and a clock set back refuses until it has caught up.
  return Tools::GetNowTimeStamp() - lastPlayTime >= kSpacingSeconds;
}

std::pair<bool, std::string> AdInterstitial::IsInterAdReady(ADTYPE adtype, const AdTable& table) {
  // Inside the gap every network counts as not ready, so the weighted choice sees none either.
  if (table.empty() || !Spaced()) return {false, ""};
  return AdChoiceLists::Scan(table, adtype, FullScreenOrInterReady);
}

// Goes by table order, not by the language's list, and does not look at the gap.
AdBase* AdInterstitial::GetFirstReadyAd(const AdTable& table) {
  for (const auto& entry : table.entries())
    if (FullScreenOrInterReady(*entry.second)) return entry.second.get();
  return nullptr;
}

bool AdInterstitial::InterstitialShow(ADTYPE adtype, const AdTable& table) {
  AdBase* entry = nullptr;
  if (adtype == ADTYPE::A_Auto || adtype == ADTYPE::A_Config)
    entry = GetFirstReadyAd(table);
  else if (IsInterAdReady(adtype, table).first)
    entry = table.Find(adtype);
  // GetFirstReadyAd ignores the gap, so it is checked here for that path.
  if (!entry || !Spaced()) return false;
  // Stamped before the show, so a request made from within it already meets the gap.
  lastPlayTime = Tools::GetNowTimeStamp();
  // When an entry has both formats ready, the full-screen video wins.
  if (entry->IsFullScreenVideoAdReady())
    entry->ShowFullScreenVideoAd();
  else if (entry->IsInterAdReady(ADTYPE::A_Auto))
    entry->ShowInterstitialAd(adtype);
  EventCenter::SendEvent(EventCenterName::PlayAd);
  return true;
}

bool AdInterstitial::ShowInterstitialAd(ADTYPE adtype, const AdTable& table) {
  if (table.empty()) return false;
  if (adtype != ADTYPE::A_Auto && IsInterAdReady(adtype, table).first)
    return InterstitialShow(adtype, table);
  // A named key that was not ready ends up here and may be replaced by another network.
  if (!IsInterAdReady(ADTYPE::A_Auto, table).first) return false;
  // The order is kept, unlike for banners. In Chinese with only A_GDT ready, A_TTAd and A_Admob
  // refuse and A_GDT shows.
  for (ADTYPE key : AdChoiceLists::WithRegistered(AdChoiceLists::Interstitial(), table))
    if (InterstitialShow(key, table)) return true;
  return false;
}

bool AdInterstitial::ShowInterstitialAdConfig(LookCount& lookCount, const AdTable& table) {
  const bool chinese = AdChoiceLists::IsSimplifiedChinese();
  engine::Debug::Log(chinese ? "======插页 CN 随机=======" : "======插页 Other 随机=======");
  const auto& list = chinese ? AdRandomCtr::cnInterstitialAd : AdRandomCtr::otherInterstitialAd;
  std::string text;
  const ADTYPE key = AdWeightedPick::PickCounted(
      list, lookCount, AdRandomCtr::oneAdPlayMaxCountInterstitialAd, "插页广告类型",
      [&](ADTYPE k) { return IsInterAdReady(k, table).first; },
      [&](ADTYPE k) { return GetInterstitialOkExclude(k, table); }, text);
  engine::Debug::Log(text + "   即将播放插页广告: " + ToString(key));
  // The picked key is not final: it is checked again, and the language's list takes over when it
  // is not ready.
  return ShowInterstitialAd(key, table);
}

ADTYPE AdInterstitial::GetInterstitialOkExclude(ADTYPE excluded, const AdTable& table) {
  return AdWeightedPick::PickExcluding(
      excluded, [&](ADTYPE k) { return IsInterAdReady(k, table).first; }, GetAdLoacWeight);
}

// Weights are shared with rewarded videos, so changing them in AdReward shifts both kinds.
int AdInterstitial::GetAdLoacWeight(ADTYPE key) {
  return AdReward::GetAdLoacWeight(key);
}

}  // namespace Z_SDK
