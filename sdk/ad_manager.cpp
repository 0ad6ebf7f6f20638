/*
 * Passes the game's ad calls to one controller and hands the results back through a queue. A show
 * call stores the game's callback, asks the controller to show, and for a rewarded video records
 * in rewardPending_ that a reward may follow. The bus handlers queue closures, and LateUpdate runs
 * them through Drain, where the pending flag is checked and the callbacks run. The lock covers the
 * queue alone, so the flags and stored callbacks have to be touched on the main thread. InitSelf
 * must run before bus results can arrive, as it makes the subscriptions.
 */
#include "sdk/ad_manager.h"

#include <exception>
#include <string>

#include "core/events/event_center.h"
#include "engine/debug.h"
#include "engine/runtime.h"
#include "sdk/ad_interstitial.h"
#include "sdk/ad_random_ctr.h"
#include "sdk/top_on_ad_adapter.h"

ZK_REGISTER_COMPONENT(AdManager);

using Z_SDK::ADTYPE;

namespace {
// The facade while the application plays; nothing otherwise.
AdManager* Self() {
  return AdManager::Instance();
}
}  // namespace

// ---- Set-up ----

void AdManager::Create() {
  Init();
}

void AdManager::Init() {
  if (AdManager* self = Self()) self->InitSelf();
}

void AdManager::InitSelf() {
  if (isInit_) return;
  isInterstitialWaitTimeOK_ = false;
  // The weights are loaded before the controller starts, so the lists are already filled when its
  // networks come up.
  Z_SDK::AdRandomCtr::InitRandomConfig();
  AdCtr()->Init();
  using Z_SDK::EventCenter;
  using Z_SDK::EventCenterName;
  EventCenter::AddEvent(this, EventCenterName::RewardComplete,
                        Z_SDK::EventAction(this, &AdManager::OnRewardComplete));
  EventCenter::AddEvent(this, EventCenterName::RewardClose,
                        Z_SDK::EventAction(this, &AdManager::OnAdRewardClose));
  EventCenter::AddEvent(this, EventCenterName::InterstitialClose,
                        Z_SDK::EventAction(this, &AdManager::OnInterstitialClose));
  EventCenter::AddEvent(this, EventCenterName::RewardFail,
                        Z_SDK::EventAction(this, &AdManager::RewardFail));
  // Set last, so a set-up step that throws leaves the flag false and a later Init runs the whole
  // sequence again.
  isInit_ = true;
}

bool AdManager::IsInit() {
  // Exists() is asked first because Instance() would make the facade just to answer the question.
  AdManager* self = Exists() ? Self() : nullptr;
  return self && self->isInit_;
}

Z_SDK::AdCtr* AdManager::AdCtr() {
  AdManager* self = Self();
  if (!self) return nullptr;
  // Making the controller does not start it; InitSelf calls its Init.
  if (!self->m_AdCtr) self->m_AdCtr = std::make_unique<Z_SDK::AdCtr>();
  return self->m_AdCtr.get();
}

void AdManager::RetryInitSdk() {
  if (auto* ctr = AdCtr()) ctr->RetryInitSdk();
}

// Banner, feed and readiness calls go through here, so without a controller they do nothing or
// answer false. The rewarded and interstitial shows use AdCtr() instead and make one.
Z_SDK::AdCtr* AdManager::Controller() {
  AdManager* self = Exists() ? Self() : nullptr;
  return self ? self->m_AdCtr.get() : nullptr;
}

// ---- Rewarded video ----

bool AdManager::IsRewardAdOk(ADTYPE adtype) {
  Z_SDK::AdCtr* ctr = Controller();
  return ctr && ctr->IsRewardAdReady(adtype);
}

void AdManager::ShowRewardAdConfig(std::function<void(bool)> onRewarded) {
  AdManager* self = Self();
  if (!self) return;
  // The callback is replaced even if no video is shown afterwards, and it stays stored after use,
  // so ShowRewardAd2 can run with it later.
  self->OnAdRewarded_ = std::move(onRewarded);
  self->AfterRewardShow(AdCtr()->ShowRewardAdConfig());
}

void AdManager::ShowRewardAd(std::function<void(bool)> onRewarded, ADTYPE adtype) {
  AdManager* self = Self();
  if (!self) return;
  self->OnAdRewarded_ = std::move(onRewarded);
  // This only logs; the show is still attempted.
  if (!self->isInit_) engine::Debug::Log(kNotInitLog);
  self->AfterRewardShow(AdCtr()->ShowRewardAd(adtype));
}

void AdManager::ShowRewardAd2() {
  AdManager* self = Self();
  if (!self) return;
  self->AfterRewardShow(AdCtr()->ShowRewardAd2());
}

void AdManager::AfterRewardShow(bool shown) {
  if (shown) {
    // Set after the controller's show call has returned. A report raised inside that call is still
    // counted, because its handler only queues an action and Drain runs it later, with the flag
    // already true.
    rewardPending_ = true;
    return;
  }
  engine::Debug::LogWarning("rewarded video not shown: none is ready");
  // Queued rather than called here, so the hook does not run inside the game's own show call.
  Enqueue([] { AdClose(); });
}

// ---- Interstitial ----

bool AdManager::IsInterAdOk(ADTYPE adtype) {
  Z_SDK::AdCtr* ctr = Controller();
  return ctr && ctr->IsInterAdReady(adtype);
}

void AdManager::ShowInterstitialAd(std::function<void()> closeCallBack, ADTYPE adtype) {
  AdManager* self = Self();
  if (!self) return;
  if (!self->isInit_) engine::Debug::Log(kNotInitLog);
  self->OnAdInterstitialClose_ = std::move(closeCallBack);
  self->AfterInterstitialShow(AdCtr()->ShowInterstitialAd(adtype));
}

void AdManager::ShowInterstitialAd(ADTYPE adtype) {
  AdManager* self = Self();
  if (!self) return;
  // Without this, the callback of an earlier interstitial would run when this one closes.
  self->OnAdInterstitialClose_ = nullptr;
  self->AfterInterstitialShow(AdCtr()->ShowInterstitialAd(adtype));
}

void AdManager::AfterInterstitialShow(bool shown) {
  if (shown) return;
  engine::Debug::LogWarning("interstitial not shown: none is ready");
  Enqueue([] { AdClose(); });
}

bool AdManager::IsInterAd_WaitTimeOk() {
  AdManager* self = Self();
  if (!self) return false;
  if (self->isInterstitialWaitTimeOK_) return IsInterAdOk(ADTYPE::A_Auto);
  engine::Debug::Log("====插页剩余等待时间==== " + std::to_string(self->interstitialAdWaitTime_));
  return false;
}

// While the countdown runs this returns without showing, and neither the close callback nor the
// ad-closed hook runs.
void AdManager::ShowInterstitialAd_WaitTime(std::function<void()> closeCallBack) {
  AdManager* self = Self();
  if (!self) return;
  if (!self->isInterstitialWaitTimeOK_) {
    engine::Debug::Log("====插页剩余等待时间====" + std::to_string(self->interstitialAdWaitTime_));
    return;
  }
  // Cleared before the attempt, so an attempt that shows nothing also uses up the wait and a new
  // countdown starts.
  self->isInterstitialWaitTimeOK_ = false;
  ShowInterstitialAd(std::move(closeCallBack), ADTYPE::A_Auto);
}

// Sets both the time left now and the length of later rounds, but leaves an already finished wait
// finished. LateUpdate counts down only from a value above 0, so t has to be positive.
void AdManager::SetInterstitialAdWaitTime(float t) {
  if (AdManager* self = Self()) self->waitTime_ = self->interstitialAdWaitTime_ = t;
}

void AdManager::ResetInterstitialAdWaitTime() {
  if (AdManager* self = Self()) self->interstitialAdWaitTime_ = self->waitTime_;
}

// ---- Banners and feeds ----

bool AdManager::IsBannerReady() {
  Z_SDK::AdCtr* ctr = Controller();
  return ctr && ctr->IsBannerReady(ADTYPE::A_Auto);
}

bool AdManager::IsCubeReady() {
  Z_SDK::AdCtr* ctr = Controller();
  return ctr && ctr->IsCubeReady(ADTYPE::A_Auto);
}

void AdManager::ShowBannerAd() {
  engine::Debug::Log("====显示 底部横条广告====");
  AdManager* self = Self();
  if (!self) return;
  if (Z_SDK::AdCtr* ctr = Controller()) ctr->ShowBannerAd(ADTYPE::A_Auto);
  // Records the request to show, not the outcome: it becomes true even when there is no controller
  // or no banner came up.
  self->isBannerShow_ = true;
}

void AdManager::HideBannerAd() {
  engine::Debug::Log("====隐藏 底部横条广告====");
  AdManager* self = Self();
  if (!self) return;
  self->isBannerShow_ = false;
  if (Z_SDK::AdCtr* ctr = Controller()) ctr->HideBannerAd();
}

void AdManager::ShowClueAd() {
  engine::Debug::Log("====显示 中间方形广告====");
  if (Z_SDK::AdCtr* ctr = Controller()) ctr->ShowClueAd(ADTYPE::A_Auto);
}

void AdManager::HideClueAd() {
  engine::Debug::Log("====隐藏 中间方形广告====");
  if (Z_SDK::AdCtr* ctr = Controller()) ctr->HideClueAd();
}

void AdManager::ShowExpressFeedAd(ADTYPE adtype) {
  if (Z_SDK::AdCtr* ctr = Controller()) ctr->ShowExpressFeedAd(adtype);
}

void AdManager::HideExpressFeedAd() {
  if (Z_SDK::AdCtr* ctr = Controller()) ctr->HideExpressFeedAd();
}

bool AdManager::IsExpressFeedReady(ADTYPE adtype) {
  Z_SDK::AdCtr* ctr = Controller();
  return ctr && ctr->IsExpressFeedReady(adtype);
}

void AdManager::ShowFullScreenVideoAd() {
  if (Z_SDK::AdCtr* ctr = Controller()) ctr->ShowFullScreenVideoAd();
}

bool AdManager::IsFullScreenVideoAdReady() {
  Z_SDK::AdCtr* ctr = Controller();
  return ctr && ctr->IsFullScreenVideoAdReady();
}

bool AdManager::isBannerShow() {
  AdManager* self = Exists() ? Self() : nullptr;
  return self && self->isBannerShow_;
}

// ---- Other ----

void AdManager::ExitGame() {
  if (Z_SDK::AdCtr* ctr = Controller()) ctr->OnExitGame();
}

void AdManager::LoginAccount() {
  if (Z_SDK::AdCtr* ctr = Controller()) ctr->LoginAccount();
}

// Catches std::exception only. Anything else thrown by the hook reaches the caller, which is Drain
// when this runs as a queued action.
void AdManager::AdClose() {
  if (!OnAdClose) return;
  try {
    OnAdClose();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("ad-closed hook: ") + e.what());
  }
}

// ---- Results ----

void AdManager::OnRewardComplete(const std::any&) {
  engine::Debug::Log("====:激励发放奖励回调!");
  // The pending check belongs in the action, not in the handler: handlers may run on other
  // threads, and rewardPending_ has no lock.
  Enqueue([this] {
    // One reward per shown video.
    if (!rewardPending_) {
      engine::Debug::LogWarning("reward report without a video on screen: nothing granted");
      return;
    }
    // Cleared before the callback runs, because the callback may show the next video and set the
    // flag again; clearing it afterwards would lose that video's reward.
    rewardPending_ = false;
    // The callback is copied first, since it may start another show that replaces OnAdRewarded_
    // while it is still running.
    if (auto callback = OnAdRewarded_) callback(true);
  });
}

void AdManager::OnAdRewardClose(const std::any&) {
  engine::Debug::Log("====:激励广告关闭回调!");
  Enqueue([this] {
    // Ends the show, so a reward report handled after the close grants nothing. A close without a
    // reward does not run the reward callback.
    rewardPending_ = false;
    if (auto hook = OnRewardClose) hook();
    AdClose();
  });
}

void AdManager::RewardFail(const std::any&) {
  engine::Debug::Log("====:激励广告错误!");
  Enqueue([this] {
    // Read before the flag is cleared. The game hears false only if a video was pending; a failure
    // with none pending, or after the reward was granted, still runs both hooks.
    const bool pending = rewardPending_;
    rewardPending_ = false;
    if (auto callback = OnAdRewarded_; callback && pending) callback(false);
    if (auto hook = OnRewardClose) hook();
    AdClose();
  });
}

void AdManager::OnInterstitialClose(const std::any&) {
  Enqueue([this] {
    // The callback stays stored after it has run; the next show replaces or drops it.
    if (auto callback = OnAdInterstitialClose_) callback();
    AdClose();
  });
}

// One native message stands for both reward and close. The order matters: queued the other way
// round, the close would clear rewardPending_ and the reward would be refused.
void AdManager::NativeRewardComplete(const std::string&) {
  OnRewardComplete();
  OnAdRewardClose();
}
void AdManager::NativeRewardClose(const std::string&) {
  OnAdRewardClose();
}
void AdManager::NativeInterstitialClose(const std::string&) {
  OnInterstitialClose();
}
void AdManager::AdLog(const std::string& text) {
  engine::Debug::Log(text);
}

void AdManager::Enqueue(std::function<void()> action) {
  std::lock_guard lock(queueMutex_);
  callbackQueue_.push_back(std::move(action));
}

size_t AdManager::PendingResults() const {
  std::lock_guard lock(queueMutex_);
  return callbackQueue_.size();
}

// Takes one action at a time until the queue is empty, so actions queued by a running action are
// run in the same pass.
void AdManager::Drain() {
  for (;;) {
    std::function<void()> action;
    {
      std::lock_guard lock(queueMutex_);
      if (callbackQueue_.empty()) return;
      action = std::move(callbackQueue_.front());
      // Removed before it runs, so an action that throws is not repeated in the next frame.
      callbackQueue_.pop_front();
    }
    try {
      action();
    } catch (const std::exception& e) {
      // The rest waits for the next frame.
      engine::Debug::LogError(std::string("ad result: ") + e.what());
      return;
    } catch (...) {
      engine::Debug::LogError("ad result: unknown exception");
      return;
    }
  }
}

void AdManager::LateUpdate() {
  if (interstitialAdWaitTime_ > 0 && !isInterstitialWaitTimeOK_) {
    interstitialAdWaitTime_ -= static_cast<float>(engine::Time::deltaTime());
    // With 0.01 s left and a frame of 0.016 s the value falls to -0.006: the wait is over and the
    // time is refilled with waitTime_, 5 by default. Counting then pauses until
    // ShowInterstitialAd_WaitTime clears the flag.
    if (interstitialAdWaitTime_ < 0) {
      isInterstitialWaitTimeOK_ = true;
      interstitialAdWaitTime_ = waitTime_;
    }
  }
  Drain();
  // Uses the member directly, because AdCtr() would make a controller from the frame step.
  if (m_AdCtr) m_AdCtr->Update();
}

void AdManager::ResetForTests() {
  // Without this check Self() could make a facade just to dispose of it.
  if (Exists()) {
    AdManager* self = Self();
    self->Dispose();
  }
  // This hook is static and outlives the facade, so disposing of the object does not clear it.
  OnRewardClose = nullptr;
  Z_SDK::AdRandomCtr::ResetForTests();
  Z_SDK::AdInterstitial::lastPlayTime = 0;
  TopOnAdAdapter::ResetForTests();
}
