/*
 * Stores network entries in the order they were added and forwards ad calls from an entry to its
 * adapter, m_IAd. Each forward checks the adapter first, so an entry can sit in the table before
 * it has one. Rewarded videos, interstitials and full-screen videos are announced on EventCenter
 * before the adapter is called. LoadConfigText supplies the raw text that the GetConfig template
 * parses, and reports its own failures in an alert.
 */
#include "sdk/ad_base.h"

#include "core/events/event_center.h"
#include "core/sdk_tools_channel.h"
#include "engine/resources.h"
#include "sdk/zsdk.h"

namespace Z_SDK {

// A linear search. The table's shared_ptr keeps ownership, so the returned pointer must not
// outlive the entry.
AdBase* AdTable::Find(ADTYPE key) const {
  for (const auto& [k, entry] : entries_)
    if (k == key) return entry.get();
  return nullptr;
}

// Refusing null here is what lets the walks over entries() dereference without a check, and
// refusing a known key keeps keys unique. Adding may reallocate the vector, so it must not happen
// during such a walk.
bool AdTable::Add(ADTYPE key, std::shared_ptr<AdBase> entry) {
  if (!entry || Contains(key)) return false;
  entries_.emplace_back(key, std::move(entry));
  return true;
}

}  // namespace Z_SDK

using Z_SDK::ADTYPE;

// The caller's key is dropped and the adapter gets A_Auto, as in the other banner and cube calls
// and in IsInterAdReady. The reward, feed, wait-time and ShowInterstitialAd forwards pass the key
// on.
bool AdBase::IsBannerReady(ADTYPE) {
  return m_IAd && m_IAd->IsBannerReady(ADTYPE::A_Auto);
}
void AdBase::ShowBannerAd(ADTYPE) {
  if (m_IAd) m_IAd->ShowBannerAd(ADTYPE::A_Auto);
}
void AdBase::HideBannerAd() {
  if (m_IAd) m_IAd->HideBannerAd();
}
bool AdBase::IsCubeReady(ADTYPE) {
  return m_IAd && m_IAd->IsCubeReady(ADTYPE::A_Auto);
}
void AdBase::ShowClueAd(ADTYPE) {
  if (m_IAd) m_IAd->ShowClueAd(ADTYPE::A_Auto);
}
void AdBase::HideClueAd() {
  if (m_IAd) m_IAd->HideClueAd();
}
bool AdBase::IsInterAdReady(ADTYPE) {
  return m_IAd && m_IAd->IsInterAdReady(ADTYPE::A_Auto);
}
bool AdBase::IsInterAd_WaitTimeReady(ADTYPE adtype) {
  return m_IAd && m_IAd->IsInterAd_WaitTimeReady(adtype);
}
void AdBase::ShowInterstitialAd_WaitTime(ADTYPE adtype) {
  if (m_IAd) m_IAd->ShowInterstitialAd_WaitTime(adtype);
}
// Two names differ by one letter's case: adType is this entry's own key and goes into the event,
// adtype is the caller's request and goes to the adapter.
void AdBase::ShowInterstitialAd(ADTYPE adtype) {
  Z_SDK::EventCenter::SendEvent(Z_SDK::EventCenterName::PlayInterstitialName,
                                Z_SDK::ToString(adType));
  if (m_IAd) m_IAd->ShowInterstitialAd(adtype);
}
bool AdBase::IsRewardAdReady(ADTYPE adtype) {
  return m_IAd && m_IAd->IsRewardAdReady(adtype);
}
void AdBase::ShowRewardAd(ADTYPE adtype) {
  // The entry's own key, not the network behind it.
  Z_SDK::EventCenter::SendEvent(Z_SDK::EventCenterName::PlayVideoName, Z_SDK::ToString(adType));
  if (m_IAd) m_IAd->ShowRewardAd(adtype);
}
void AdBase::ShowRewardAdConfig() {
  if (m_IAd) m_IAd->ShowRewardAdConfig();
}
void AdBase::ShowRewardAd2() {
  if (m_IAd) m_IAd->ShowRewardAd2();
}
bool AdBase::IsFullScreenVideoAdReady() {
  return m_IAd && m_IAd->IsFullScreenVideoAdReady();
}
// Sends the same event name as ShowInterstitialAd, so listeners cannot tell the two formats apart
// by it.
void AdBase::ShowFullScreenVideoAd() {
  Z_SDK::EventCenter::SendEvent(Z_SDK::EventCenterName::PlayInterstitialName,
                                Z_SDK::ToString(adType));
  if (m_IAd) m_IAd->ShowFullScreenVideoAd();
}
bool AdBase::IsExpressFeedReady(ADTYPE adtype) {
  return m_IAd && m_IAd->IsExpressFeedReady(adtype);
}
void AdBase::ShowExpressFeedAd(ADTYPE adtype) {
  if (m_IAd) m_IAd->ShowExpressFeedAd(adtype);
}
void AdBase::HideExpressFeedAd() {
  if (m_IAd) m_IAd->HideExpressFeedAd();
}
void AdBase::OnExitGame() {
  if (m_IAd) m_IAd->OnExitGame();
}

// Stops at the first empty id, so several missing ids raise one alert; an empty list raises none.
void AdBase::CheckID(ADTYPE type, const std::vector<std::string>& ids) {
  for (const auto& id : ids) {
    if (!id.empty()) continue;
    Z_SDK::Tools::ShowNativeAlert("警告", "未配置 " + Z_SDK::ToString(type) + " 相关ID", "确定",
                                  "");
    return;
  }
}

std::optional<std::string> AdBase::LoadConfigText(const std::string& assetName,
                                                  const std::string& typeName) {
  auto alert = [](const std::string& message) {
    Z_SDK::Tools::ShowNativeAlert("警告", message, "确定", "");
  };
  const std::string channel = ZSDK::ChannelName();
  // Checked before the path is built, where an empty channel would leave "//" in the middle.
  if (channel.empty()) {
    alert("未发现" + typeName + "配置 对应的渠道名称");
    return std::nullopt;
  }
  if (channel == "IOS") {
    alert("渠道选择错误,当前为安卓渠道,但是你选择的是IOS渠道配置");
    return std::nullopt;
  }
  const std::string path =
      "ZSDK/" + Z_SDK::Tools::GetPlatformName() + "/" + channel + "/" + assetName;
  if (auto text = engine::Resources::Load(path)) return text;
  if (auto text = engine::Resources::Load(assetName)) return text;
  // Names only the channel path, though the bare asset name was tried as well.
  alert("没找到广告配置文件: Resources/" + path);
  return std::nullopt;
}
