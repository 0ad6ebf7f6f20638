/*
 * Builds the table of ad networks and routes ad requests through it. Readiness and show calls hand
 * m_AdDic to AdReward, AdInterstitial or AdBanner, which choose an entry, while updates, hides,
 * exit and login go to every entry in table order. The look counts live here and are lent by
 * reference, so a choice can take earlier calls into account.
 */
#include "sdk/ad_ctr.h"

#include "core/logging/log.h"
#include "engine/debug.h"
#include "sdk/ad_banner.h"
#include "sdk/ad_interstitial.h"
#include "sdk/ad_network_shells.h"
#include "sdk/ad_reward.h"
#include "sdk/analyze_init.h"

namespace Z_SDK {

namespace {
// An empty list is not logged, so asking while nothing is ready writes no line. The answer can be
// false beside a logged list: with A_GDT asked and only A_TTAd ready, the list names A_TTAd.
bool Logged(const std::pair<bool, std::string>& scan, const char* title) {
  if (!scan.second.empty()) ::Log::i(title + scan.second);
  return scan.first;
}
}  // namespace

void AdCtr::Init() {
  lookCount = LookCount{};
  lookInterstitialCount = LookCount{};
  Google_AdmobAdMgr::Create(ADTYPE::A_Admob, m_AdDic);
  TTAdsMgr::Create(ADTYPE::A_TTAd, m_AdDic);
  EngineAdMgr::Create(ADTYPE::A_EngineAd, m_AdDic);
  VungleAdMgr::Create(ADTYPE::A_VungleAd, m_AdDic);
  MolbADManager::Create(ADTYPE::A_MolbAD, m_AdDic);
  MintegralAdMgr::Create(ADTYPE::A_MTGAD, m_AdDic);
  M4399Ads::Create(ADTYPE::A_M4399, m_AdDic);
  GDTActionTrackAdapter::Init();
  BDTrackAdapter::Init();
  // Runs last, so entries added before Init are started here too. RegisterAd does not call
  // RegisterInit, so an entry added later is not started by this class, and a second Init would
  // call it again on every entry.
  for (const auto& entry : m_AdDic.entries()) entry.second->RegisterInit();
}

void AdCtr::RegisterAd(std::shared_ptr<AdBase> ad) {
  if (!ad) return;
  // Read before the move below, which may leave ad empty while both log lines still need the key.
  // On a duplicate the first entry stays and the new one is dropped.
  const ADTYPE key = ad->adType;
  if (!m_AdDic.Add(key, std::move(ad))) {
    engine::Debug::LogWarning("===已经创建过了:" + ToString(key));
    return;
  }
  engine::Debug::Log("===RegisterAd:" + ToString(key));
}

void AdCtr::Update() {
  for (const auto& entry : m_AdDic.entries()) entry.second->Update();
}

bool AdCtr::IsRewardAdReady(ADTYPE adtype) {
  return Logged(AdReward::IsRewardAdReady(adtype, m_AdDic), "===准备好了的激励广告===:");
}
// The same answer as IsRewardAdReady, without the log line.
bool AdCtr::IsRewardAdOk2(ADTYPE adtype) {
  return AdReward::IsRewardAdReady(adtype, m_AdDic).first;
}
bool AdCtr::IsInterAdReady(ADTYPE adtype) {
  return Logged(AdInterstitial::IsInterAdReady(adtype, m_AdDic), "===准备好了的插页广告===:");
}
bool AdCtr::IsBannerReady(ADTYPE adtype) {
  return Logged(AdBanner::IsBannerReady(m_AdDic, adtype), "===准备好了的Banner广告===:");
}
bool AdCtr::IsCubeReady(ADTYPE adtype) {
  return Logged(AdBanner::IsCubeBannerReady(m_AdDic, adtype),
                "===准备好了的 中间方形 Banner广告===:");
}
bool AdCtr::IsExpressFeedReady(ADTYPE adtype) {
  return Logged(AdBanner::IsExpressFeedReady(m_AdDic, adtype), "===准备好了的 信息流广告===:");
}

bool AdCtr::ShowRewardAd(ADTYPE adtype) {
  // A_Config is a request for the weighted choice, not a network, so it is turned aside before the
  // keyed show.
  if (adtype == ADTYPE::A_Config) return ShowRewardAdConfig();
  return AdReward::ShowRewardAd(lookCount, adtype, m_AdDic);
}
bool AdCtr::ShowRewardAdConfig() {
  return AdReward::ShowRewardAdConfig(lookCount, m_AdDic);
}
bool AdCtr::ShowRewardAd2() {
  return AdReward::ShowRewardAd(lookCount, ADTYPE::A_Auto, m_AdDic);
}

bool AdCtr::ShowInterstitialAd(ADTYPE adtype) {
  if (adtype == ADTYPE::A_Config) return ShowInterstitialAdConfig();
  return AdInterstitial::ShowInterstitialAd(adtype, m_AdDic);
}
bool AdCtr::ShowInterstitialAdConfig() {
  return AdInterstitial::ShowInterstitialAdConfig(lookInterstitialCount, m_AdDic);
}

// The check here is strict about a named key: A_GDT asked with only A_TTAd ready shows nothing.
// ShowClueAd and ShowExpressFeedAd have no such check and fall back on a ready network.
void AdCtr::ShowBannerAd(ADTYPE adtype) {
  if (IsBannerReady(adtype)) AdBanner::ShowBannerAd(m_AdDic, adtype);
}
// Which network is showing is not recorded, so every entry is told to hide; the other hides work
// the same way.
void AdCtr::HideBannerAd() {
  for (const auto& entry : m_AdDic.entries()) entry.second->HideBannerAd();
}
void AdCtr::ShowClueAd(ADTYPE adtype) {
  AdBanner::ShowCubeBannerAd(m_AdDic, adtype);
}
void AdCtr::HideClueAd() {
  for (const auto& entry : m_AdDic.entries()) entry.second->HideClueAd();
}
void AdCtr::ShowExpressFeedAd(ADTYPE adtype) {
  AdBanner::ShowExpressFeedAd(m_AdDic, adtype);
}
void AdCtr::HideExpressFeedAd() {
  for (const auto& entry : m_AdDic.entries()) entry.second->HideExpressFeedAd();
}
void AdCtr::OnExitGame() {
  for (const auto& entry : m_AdDic.entries()) entry.second->OnExitGame();
}
void AdCtr::LoginAccount() {
  for (const auto& entry : m_AdDic.entries()) entry.second->LoginAccount();
}

}  // namespace Z_SDK
