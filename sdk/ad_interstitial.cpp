#include "sdk/ad_interstitial.h"

#include <vector>

#include "core/events/event_center.h"
#include "core/sdk_tools_time.h"
#include "engine/debug.h"
#include "sdk/ad_random_ctr.h"
#include "sdk/ad_reward.h"

namespace Z_SDK {

namespace {
bool FullScreenOrInterReady(AdBase& entry) {
  return entry.IsFullScreenVideoAdReady() || entry.IsInterAdReady(ADTYPE::A_Auto);
}
}  // namespace

bool AdInterstitial::Spaced() {
  return Tools::GetNowTimeStamp() - lastPlayTime >= kSpacingSeconds;
}

std::pair<bool, std::string> AdInterstitial::IsInterAdReady(ADTYPE adtype, const AdTable& table) {
  if (table.empty() || !Spaced()) return {false, ""};
  return AdChoiceLists::Scan(table, adtype, FullScreenOrInterReady);
}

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
  if (!entry || !Spaced()) return false;
  lastPlayTime = Tools::GetNowTimeStamp();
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
  if (!IsInterAdReady(ADTYPE::A_Auto, table).first) return false;
  for (ADTYPE key : AdChoiceLists::WithRegistered(AdChoiceLists::Interstitial(), table))
    if (InterstitialShow(key, table)) return true;
  return false;
}

bool AdInterstitial::ShowInterstitialAdConfig(LookCount& lookCount, const AdTable& table) {
  const bool chinese = AdChoiceLists::IsSimplifiedChinese();
  engine::Debug::Log(chinese ? "======插页 CN 随机=======" : "======插页 Other 随机=======");
  const auto& list = chinese ? AdRandomCtr::cnInterstitialAd : AdRandomCtr::otherInterstitialAd;
  std::vector<ItemRandomObject> candidates;
  for (const auto& item : list)
    if (IsInterAdReady(item.adtype, table).first) candidates.push_back(item);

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
    text = "随机命中:" + ToString(pick.adtype) + "  插页广告类型:" + ToString(lookCount.type) +
           " 播放次数: " + std::to_string(lookCount.count);
    key = pick.adtype;
    if (lookCount.count >= AdRandomCtr::oneAdPlayMaxCountInterstitialAd + 1) {
      key = GetInterstitialOkExclude(key, table);
      lookCount = LookCount{};
    }
  }
  engine::Debug::Log(text + "   即将播放插页广告: " + ToString(key));
  return ShowInterstitialAd(key, table);
}

ADTYPE AdInterstitial::GetInterstitialOkExclude(ADTYPE excluded, const AdTable& table) {
  std::vector<ItemRandomObject> candidates;
  const auto& all = AllADTYPEs();
  for (size_t i = 0; i < all.size(); ++i) {
    ADTYPE key = all[i];
    if (key == excluded || !IsInterAdReady(key, table).first) continue;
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

int AdInterstitial::GetAdLoacWeight(ADTYPE key) {
  return AdReward::GetAdLoacWeight(key);
}

}  // namespace Z_SDK
