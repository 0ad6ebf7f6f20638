/*
 * Connects the ad SDK with the game: it reads the placement ids, starts automatic loading, answers
 * ready and show requests, and reports results on the event bus. Create makes the one shared
 * adapter and runs Init, which starts the SDK before requesting ads. An empty placement id
 * switches off that kind of ad in the load, ready and show calls. SDK events are logged, and
 * reward and close events are also posted to the main thread.
 */
#include "sdk/top_on_ad_adapter.h"

#include <any>
#include <optional>
#include <vector>

#include "core/events/event_center.h"
#include "core/json/json_util.h"
#include "core/sdk_platform.h"
#include "core/sdk_tools_time.h"
#include "core/threading/loom.h"
#include "core/timing/delay_call_action.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "engine/resources.h"
#include "sdk/ad_config_assets.h"
#include "sdk/sdk_config_assets.h"

using platform::AdEvent;
using platform::AdKind;
using platform::AdSdk;
using Z_SDK::EventCenterName;

namespace {

// Built at the first show and shared by the rewarded and interstitial calls.
const platform::AdExtras& ScenarioExtras() {
  static const platform::AdExtras extras{{"Scenario", ""}};
  return extras;
}

std::string Flag(bool value) {
  return value ? "True" : "False";
}

// The bus is main-thread only: the SDK's thread hands each event over to
// the dispatcher, which sends them next frame in the order they came.
void PostToBus(EventCenterName name, std::any args = {}) {
  Z_SDK::Loom::QueueOnMainThread(
      [name](const std::any& a) { Z_SDK::EventCenter::SendEvent(name, a); }, std::move(args));
}

// Without a DelayCallAction instance the action is dropped, and the load it carries does not
// happen.
void Later(float seconds, std::function<void()> action) {
  if (DelayCallAction* host = DelayCallAction::Instance())
    host->DelayAction(seconds, std::move(action));
}

// Empty when the resource is missing or cannot be parsed; Init treats both like a record without
// appId or appKey.
std::optional<TopOnCfg> PlatformPart() {
  auto text = engine::Resources::Load("TopOnAsset");
  if (!text) return std::nullopt;
  auto asset = Zelkor::Core::JsonUtil::FromJson<TopOnAsset>(*text, "TopOnAsset");
  if (!asset) return std::nullopt;
  return Z_SDK::Platform::IsAndroid ? asset->android : asset->ios;
}

}  // namespace

std::shared_ptr<IAdInterface> TopOnAdAdapter::Create() {
  if (!Adapter) {
    // Stored before Init runs and kept even if Init finds no usable configuration. Later Create
    // calls return the same adapter and do not read the configuration again.
    Adapter = std::make_shared<TopOnAdAdapter>();
    Adapter->Init();
  }
  return Adapter;
}

void TopOnAdAdapter::Init() {
  std::optional<TopOnCfg> cfg = PlatformPart();
  // Both credentials are required. Returning here leaves the placement ids unassigned and the SDK
  // without its Init call.
  if (!cfg || cfg->appId.empty() || cfg->appKey.empty()) {
    engine::Debug::LogError(kConfigError);
    return;
  }
  appid = cfg->appId;
  appKey = cfg->appKey;
  rewardedID = cfg->RewardVideoCodeID;
  interstitialID = cfg->InterteristalCodeID;
  bannerID = cfg->BannerCodeID;

  AdSdk& sdk = AdSdk::Get();
  sdk.SetLogDebug(true);
  // The channel is handed over before sdk.Init, and only when the analytics record exists and
  // names one.
  if (const AnalyzeAsset* analyze = AnalyzeAsset::GetConfig();
      analyze && !analyze->TalkingDataChannel.empty())
    sdk.SetChannel(analyze->TalkingDataChannel);
  sdk.Init(appid, appKey);

  // The starts are staggered: the rewarded load is delayed by 1 second and the interstitial by 2,
  // while the banner is requested at once.
  LoadReward(1);
  LoadInterstitial();
  loadBannerAd();
}

void TopOnAdAdapter::LoadReward(float itime) {
  if (rewardedID.empty()) {
    engine::Debug::Log("==TopOn 激励广告ID为空跳过加载");
    return;
  }
  // The listener is set before the load is scheduled, so the first load result already has a
  // receiver.
  AdSdk::Get().SetListener(AdKind::Rewarded, &TopOnAdAdapter::OnRewardedEvent);
  addLoadAdVideo(itime);
}

void TopOnAdAdapter::addLoadAdVideo(float itime) {
  if (rewardedID.empty()) return;
  // The lambda holds a copy of the id instead of the adapter, so it can still run after
  // ResetForTests has released the adapter.
  Later(itime, [id = rewardedID] {
    engine::Debug::Log("== 开始加载TopOn 激励广告[" + id + "]");
    AdSdk::Get().AddAutoLoad(AdKind::Rewarded, {id});
  });
}

void TopOnAdAdapter::LoadInterstitial() {
  if (interstitialID.empty()) {
    engine::Debug::Log("==TopOn 插页广告ID为空跳过加载");
    return;
  }
  Later(2, [id = interstitialID] {
    engine::Debug::Log("== 开始加载TopOn 插页广告[" + id + "]");
    // Set inside the delayed action, just ahead of AddAutoLoad, so the listener is in place before
    // loading begins.
    AdSdk::Get().SetListener(AdKind::Interstitial, &TopOnAdAdapter::OnInterstitialEvent);
    AdSdk::Get().AddAutoLoad(AdKind::Interstitial, {id});
  });
}

void TopOnAdAdapter::loadBannerAd() {
  if (bannerID.empty()) return;
  AdSdk::Get().SetListener(AdKind::Banner, &TopOnAdAdapter::OnBannerEvent);
  // Width and orientation are read once, at load time. A portrait screen 1080 wide gives
  // "1080x100", "1080" and "portrait"; any orientation other than the two portrait ones is sent as
  // "landscape".
  const int width = engine::Screen::width();
  const auto orientation = engine::Screen::orientation();
  const bool portrait = orientation == engine::ScreenOrientation::Portrait ||
                        orientation == engine::ScreenOrientation::PortraitUpsideDown;
  AdSdk::Get().LoadBanner(bannerID,
                          {{"banner_ad_size", std::to_string(width) + "x100"},
                           {"inline_adaptive_width", std::to_string(width)},
                           {"inline_adaptive_orientation", portrait ? "portrait" : "landscape"}});
}

void TopOnAdAdapter::ShowBannerAd(ADTYPE) {
  if (!bannerID.empty()) AdSdk::Get().ShowBanner(bannerID, "bottom");
}

void TopOnAdAdapter::HideBannerAd() {
  if (!bannerID.empty()) AdSdk::Get().HideBanner(bannerID);
}

bool TopOnAdAdapter::IsInterAdReady(ADTYPE) {
  if (interstitialID.empty()) return false;
  AdSdk& sdk = AdSdk::Get();
  // Only reports the state; unlike the rewarded check, a negative answer schedules no new load.
  const bool ready = sdk.AutoLoadReady(AdKind::Interstitial, interstitialID);
  engine::Debug::Log("== TopOn 插页广告准备状态:" + Flag(ready) + " 广告ID:[" + interstitialID +
                     "]  msg:" + sdk.CheckAutoLoadStatus(AdKind::Interstitial, interstitialID));
  return ready;
}

void TopOnAdAdapter::ShowInterstitialAd(ADTYPE) {
  // Readiness is not checked here, so a caller that needs to know must ask IsInterAdReady first.
  if (!interstitialID.empty())
    AdSdk::Get().ShowAutoLoad(AdKind::Interstitial, interstitialID, ScenarioExtras());
}

// More than a query: when no ad is ready it may also schedule another load.
bool TopOnAdAdapter::IsRewardAdReady(ADTYPE) {
  if (rewardedID.empty()) return false;
  AdSdk& sdk = AdSdk::Get();
  const bool ready = sdk.AutoLoadReady(AdKind::Rewarded, rewardedID);
  engine::Debug::Log("== TopOn 激励广告准备状态:" + Flag(ready) + " 广告ID:[" + rewardedID +
                     "] msg:" + sdk.CheckAutoLoadStatus(AdKind::Rewarded, rewardedID));
  if (ready) return true;
  const int64_t now = Z_SDK::Tools::GetServerTime();
  // Limits repeated requests, since callers may ask often. If lastLoadTime is 100, a call at 102
  // does nothing, and one at 103 schedules a load and stores 103.
  if (now - lastLoadTime > 2) {
    lastLoadTime = now;
    addLoadAdVideo(1);
  }
  return false;
}

void TopOnAdAdapter::ShowRewardAd(ADTYPE adtype) {
  // If the ad is not ready nothing is shown, but the check itself may have requested a load for a
  // later attempt.
  if (IsRewardAdReady(adtype))
    AdSdk::Get().ShowAutoLoad(AdKind::Rewarded, rewardedID, ScenarioExtras());
}

// Uses only its arguments and no adapter state. Reward and Close are separate events, so a close
// alone does not mean that a reward was earned.
void TopOnAdAdapter::OnRewardedEvent(AdEvent event, const platform::AdCallbackInfo& info) {
  const std::string& id = info.placementId;
  switch (event) {
    case AdEvent::Loaded:
      engine::Debug::Log("== [TopOn] onRewardedVideoAdLoaded placementId:" + id);
      break;
    case AdEvent::LoadFail:
      engine::Debug::Log("== [TopOn] onRewardedVideoAdLoadFail placementId:" + id +
                         "  code:" + info.code + "   message:" + info.message);
      break;
    case AdEvent::PlayStart:
      engine::Debug::Log("== [TopOn] onRewardedVideoAdPlayStart:placementId:" + id +
                         "  json:" + info.json);
      break;
    case AdEvent::PlayEnd:
      engine::Debug::Log("== [TopOn] onRewardedVideoAdPlayEnd:placementId:" + id +
                         "  json:" + info.json);
      break;
    case AdEvent::PlayFail:
      engine::Debug::Log("== [TopOn] onRewardedVideoAdPlayFail placementId:" + id +
                         "  code:" + info.code + "   message:" + info.message);
      break;
    case AdEvent::Click:
      engine::Debug::Log("== [TopOn] onRewardedVideoAdPlayClicked:placementId:" + id +
                         "  json:" + info.json);
      break;
    case AdEvent::Reward:
      // Posted ahead of RewardComplete, and the queue keeps the order, so the ecpm value has been
      // delivered before the reward is handled. A receiver has to any_cast to the exact type of
      // info.ecpm; RewardComplete carries an empty std::any.
      PostToBus(EventCenterName::TopOnEcpm, info.ecpm);
      PostToBus(EventCenterName::RewardComplete);
      engine::Debug::Log("== [TopOn] onReward:placementId:" + id + "  json:" + info.json);
      break;
    case AdEvent::Close:
      // This event has no payload, so receivers cannot tell from it which placement was closed.
      PostToBus(EventCenterName::RewardClose);
      engine::Debug::Log("== [TopOn] onRewardedVideoAdPlayClosed:placementId:" + id +
                         "  json:" + info.json);
      break;
  }
}

void TopOnAdAdapter::OnInterstitialEvent(AdEvent event, const platform::AdCallbackInfo& info) {
  const std::string& id = info.placementId;
  switch (event) {
    case AdEvent::Loaded:
      engine::Debug::Log("== [TopOn] onInterstitialAdLoad :" + id);
      break;
    case AdEvent::LoadFail:
      engine::Debug::Log("== [TopOn] onInterstitialAdLoadFail :" + id + "--code:" + info.code +
                         "--msg:" + info.message);
      break;
    case AdEvent::PlayEnd:
      engine::Debug::Log("== [TopOn] onInterstitialAdEndPlayingVideo :" + id);
      break;
    case AdEvent::PlayFail:
      engine::Debug::Log("== [TopOn] onInterstitialAdFailedToPlayVideo :" + id +
                         "--code:" + info.code + "--msg:" + info.message);
      break;
    case AdEvent::Click:
      engine::Debug::Log("== [TopOn] onInterstitialAdClick :" + id);
      break;
    case AdEvent::Close:
      // The only interstitial event sent to the bus; a failed playback is just logged, so code
      // waiting for InterstitialClose hears nothing from that case.
      PostToBus(EventCenterName::InterstitialClose);
      engine::Debug::Log("== [TopOn] onInterstitialAdClose :" + id);
      break;
    // Listed without action so that the switch names the same events as the rewarded one.
    case AdEvent::PlayStart:
    case AdEvent::Reward:
      break;
  }
}

void TopOnAdAdapter::OnBannerEvent(AdEvent event, const platform::AdCallbackInfo& info) {
  const std::string& id = info.placementId;
  // Only load results are logged; other banner events are ignored.
  if (event == AdEvent::Loaded)
    engine::Debug::Log("Topon Banner 广告加载成功 :" + id);
  else if (event == AdEvent::LoadFail)
    engine::Debug::Log("Topon Banner 广告加载失败 : : " + id + "--code:" + info.code +
                       "--msg:" + info.message);
}

void TopOnAdAdapter::ResetForTests() {
  // Releases only the static reference: an entry that still holds the old adapter keeps it alive,
  // while the next Create makes a new one and runs Init again.
  Adapter.reset();
}
