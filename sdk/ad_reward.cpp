/*
 * Chooses a network with a ready rewarded video and shows it. ShowRewardAd tries a requested
 * network and then the fixed order of keys, while ShowRewardAdConfig draws from the weighted lists
 * of AdRandomCtr. Both end in RewardVideoShow, which raises PlayAd and returns true once a network
 * has been told to show. The repeat count comes from the caller in lookCount.
 */
#include "sdk/ad_reward.h"

#include <vector>

#include "core/events/event_center.h"
#include "engine/debug.h"
#include "sdk/ad_random_ctr.h"
#include "sdk/ad_weighted_pick.h"

namespace Z_SDK {

namespace {
bool RewardReady(AdBase& entry) {
  return entry.IsRewardAdReady(ADTYPE::A_Auto);
}
}  // namespace

std::pair<bool, std::string> AdReward::IsRewardAdReady(ADTYPE adtype, const AdTable& table) {
  return AdChoiceLists::Scan(table, adtype, RewardReady);
}

AdBase* AdReward::GetFirstReadyAd(const AdTable& table) {
  for (const auto& entry : table.entries())
    if (RewardReady(*entry.second)) return entry.second.get();
  return nullptr;
}

bool AdReward::RewardVideoShow(ADTYPE adtype, const AdTable& table) {
  AdBase* entry = nullptr;
  // These two values name no single network, so the first ready entry in table order is taken.
  if (adtype == ADTYPE::A_Auto || adtype == ADTYPE::A_Config)
    entry = GetFirstReadyAd(table);
  else if (IsRewardAdReady(adtype, table).first)
    entry = table.Find(adtype);
  if (!entry) return false;
  entry->ShowRewardAd(adtype);
  EventCenter::SendEvent(EventCenterName::PlayAd);
  return true;
}

bool AdReward::ShowRewardAd(LookCount& lookCount, ADTYPE adtype, const AdTable& table) {
  if (table.empty()) return false;
  // A requested network that is ready is shown whatever its repeat count; one that is not ready
  // falls through to the other networks.
  if (adtype != ADTYPE::A_Auto && IsRewardAdReady(adtype, table).first)
    return RewardVideoShow(adtype, table);
  if (!IsRewardAdReady(ADTYPE::A_Auto, table).first) return false;
  const std::vector<ADTYPE> keys = AdChoiceLists::WithRegistered(AdChoiceLists::Reward(), table);
  for (ADTYPE key : keys) {
    // The first round passes over the network already counted twice or more. The second round has
    // no such test, so that network still plays when no other can.
    if (key == lookCount.type && lookCount.count > 1) continue;
    if (RewardVideoShow(key, table)) return true;
  }
  for (ADTYPE key : keys)
    if (RewardVideoShow(key, table)) return true;
  return false;
}

bool AdReward::ShowRewardAdConfig(LookCount& lookCount, const AdTable& table) {
  const bool chinese = AdChoiceLists::IsSimplifiedChinese();
  engine::Debug::Log(chinese ? "======CN 随机=======" : "======Other 随机=======");
  const auto& list = chinese ? AdRandomCtr::cn : AdRandomCtr::other;
  std::string text;
  const ADTYPE key = AdWeightedPick::PickCounted(
      list, lookCount, AdRandomCtr::oneAdPlayMaxCount, "观看广告类型",
      [&](ADTYPE k) { return IsRewardAdReady(k, table).first; },
      [&](ADTYPE k) { return GetRewardOkExclude(k, table); }, text);
  engine::Debug::Log(text + "   即将播放广告: " + ToString(key));
  // Readiness is checked again here, so a drawn network that is not ready gives false.
  return RewardVideoShow(key, table);
}

ADTYPE AdReward::GetRewardOkExclude(ADTYPE excluded, const AdTable& table) {
  return AdWeightedPick::PickExcluding(
      excluded, [&](ADTYPE k) { return IsRewardAdReady(k, table).first; }, GetAdLoacWeight);
}

// These weights are fixed in code and serve the choice that excludes one network; the configured
// weights do not affect them.
int AdReward::GetAdLoacWeight(ADTYPE key) {
  switch (key) {
    case ADTYPE::A_TTAd:
      return 30;
    case ADTYPE::A_Admob:
      return 50;
    case ADTYPE::A_GDT:
      return 30;
    default:
      return 10;
  }
}

}  // namespace Z_SDK
