#include "sdk/ad_reward.h"

#include <vector>

#include "core/events/event_center.h"
#include "engine/debug.h"
#include "sdk/ad_random_ctr.h"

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
  if (adtype != ADTYPE::A_Auto && IsRewardAdReady(adtype, table).first)
    return RewardVideoShow(adtype, table);
  if (!IsRewardAdReady(ADTYPE::A_Auto, table).first) return false;
  const std::vector<ADTYPE> keys = AdChoiceLists::WithRegistered(AdChoiceLists::Reward(), table);
  for (ADTYPE key : keys) {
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
  std::vector<ItemRandomObject> candidates;
  for (const auto& item : list)
    if (IsRewardAdReady(item.adtype, table).first) candidates.push_back(item);

  ADTYPE key = ADTYPE::A_Auto;
  std::string text;
  if (!candidates.empty()) {
    ItemRandomObject pick = AdRandomCtr::GetItemRandom3(candidates);
    if (lookCount.type == pick.adtype) {
      ++lookCount.count;
    } else {
      lookCount.type = pick.adtype;
      lookCount.count = 1;
    }
    text = "随机命中:" + ToString(pick.adtype) + "  观看广告类型:" + ToString(lookCount.type) +
           " 播放次数: " + std::to_string(lookCount.count);
    key = pick.adtype;
    if (lookCount.count >= AdRandomCtr::oneAdPlayMaxCount + 1) {
      key = GetRewardOkExclude(key, table);
      lookCount = LookCount{};
    }
  }
  engine::Debug::Log(text + "   即将播放广告: " + ToString(key));
  return RewardVideoShow(key, table);
}

ADTYPE AdReward::GetRewardOkExclude(ADTYPE excluded, const AdTable& table) {
  std::vector<ItemRandomObject> candidates;
  const auto& all = AllADTYPEs();
  for (size_t i = 0; i < all.size(); ++i) {
    ADTYPE key = all[i];
    if (key == excluded || !IsRewardAdReady(key, table).first) continue;
    ItemRandomObject item;
    item.item = static_cast<int>(i);
    item.name = ToString(key);
    item.adtype = key;
    item.Weight = GetAdLoacWeight(key);
    candidates.push_back(std::move(item));
  }
  if (candidates.empty()) return ADTYPE::A_Auto;
  return AdRandomCtr::GetItemRandom3(candidates).adtype;
}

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
