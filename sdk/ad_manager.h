#pragma once
// The game's single entry to advertising: rewarded videos, interstitials,
// banners and feeds, through the mediation controller it owns.
//
// Networks report results as events on the SDK bus; the facade turns each
// into an action in its result queue, guarded by one lock, and runs the
// queue on the main thread once a frame (after every Update, so results
// handed over by the main-thread dispatcher that frame run in it). Game
// callbacks therefore never run inside a network's callback.
//
// A reward is granted at most once per shown video: a second report for the
// same show, or a report while no video of ours is on screen, grants
// nothing. When nothing could be shown, only the ad-closed hook runs (the
// music comes back); the reward and close callbacks do not.
//
// The operations are static: the game reaches the one facade through them.
// The facade object is made on first use and kept for the run.
#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "core/singletons/component_singleton.h"
#include "sdk/ad_ctr.h"
#include "sdk/ad_type.h"

class AdManager : public Zelkor::Core::ComponentSingleton<AdManager> {
  ZK_COMPONENT(AdManager, Zelkor::Core::ComponentSingleton<AdManager>)
 public:
  using ADTYPE = Z_SDK::ADTYPE;
  static constexpr ADTYPE kAutoAdType = ADTYPE::A_Auto;
  static constexpr const char* kNotInitLog = "ZSDK 还未初始化!";

  // Run when a rewarded video closes or fails (the SDK test harness's).
  static inline std::function<void()> OnRewardClose;
  // Run after every rewarded or interstitial close (the sound manager's, to
  // resume the music).
  static inline std::function<void()> OnAdClose;

  // ---- Set-up ----
  // Init on the facade; the SDK facade's start-up calls it once.
  static void Create();
  // Loads the weighted configuration, starts the controller (and with it
  // the networks), subscribes to the results. Later calls do nothing.
  static void Init();
  static bool IsInit();
  // The controller, made on first use.
  static Z_SDK::AdCtr* AdCtr();
  static void RetryInitSdk();

  // ---- Rewarded video ----
  static bool IsRewardAdOk(ADTYPE adtype = kAutoAdType);
  // The game's rewarded path: the network is drawn by the weighted
  // configuration. `onRewarded` replaces the kept reward callback.
  static void ShowRewardAdConfig(std::function<void(bool)> onRewarded);
  static void ShowRewardAd(std::function<void(bool)> onRewarded, ADTYPE adtype);
  // A video with the reward callback kept from before.
  static void ShowRewardAd2();

  // ---- Interstitial ----
  // Never within 6 s of the last show.
  static bool IsInterAdOk(ADTYPE adtype = kAutoAdType);
  static void ShowInterstitialAd(std::function<void()> closeCallBack, ADTYPE adtype = kAutoAdType);
  // Without a close callback (the kept one is dropped).
  static void ShowInterstitialAd(ADTYPE adtype);
  // The facade's own countdown: first 180 s of game time, then waitTime.
  static bool IsInterAd_WaitTimeOk();
  static void ShowInterstitialAd_WaitTime(std::function<void()> closeCallBack);
  static void SetInterstitialAdWaitTime(float t);
  static void ResetInterstitialAdWaitTime();

  // ---- Banners and feeds ----
  static bool IsBannerReady();
  static bool IsCubeReady();
  static void ShowBannerAd();
  static void HideBannerAd();
  static void ShowClueAd();
  static void HideClueAd();
  static void ShowExpressFeedAd(ADTYPE adtype);
  static void HideExpressFeedAd();
  static bool IsExpressFeedReady(ADTYPE adtype);
  static void ShowFullScreenVideoAd();
  static bool IsFullScreenVideoAdReady();
  static bool isBannerShow();

  // ---- Other ----
  static bool CanShowPause() { return true; }
  static void ExitGame();
  static void LoginAccount();
  // Runs the ad-closed hook (guarded: a throwing hook is logged).
  static void AdClose();
  static void NotifyAdClosed() { AdClose(); }

  // ---- Bus handlers: only log and enqueue; any thread ----
  void OnRewardComplete(const std::any& = {});
  void OnAdRewardClose(const std::any& = {});
  void RewardFail(const std::any& = {});
  void OnInterstitialClose(const std::any& = {});

  // Native message endpoints (text argument).
  void NativeRewardComplete(const std::string&);
  void NativeRewardClose(const std::string&);
  void NativeInterstitialClose(const std::string&);
  void AdLog(const std::string& text);

  template <class B>
  static void Bind(engine::TypeBuilder<B>& b) {
    b.Message("NativeRewardComplete", &AdManager::NativeRewardComplete);
    b.Message("NativeRewardClose", &AdManager::NativeRewardClose);
    b.Message("NativeInterstitialClose", &AdManager::NativeInterstitialClose);
    b.Message("AdLog", &AdManager::AdLog);
  }

  // The per-frame step: countdown, drain, the controller's pass.
  void LateUpdate() override;

  // Results waiting in the queue; for tests and tools.
  size_t PendingResults() const;
  float interstitialAdWaitTime() const { return interstitialAdWaitTime_; }

  // For tests: the facade, its controller, the kept callbacks and the
  // harness's hook gone (the ad-closed hook stays: the sound manager owns
  // it); the ad choice's and the TopOn adapter's state as at start.
  static void ResetForTests();

 private:
  void InitSelf();
  // The controller when it exists; asking does not make it.
  static Z_SDK::AdCtr* Controller();
  void Enqueue(std::function<void()> action);
  void Drain();
  // After a show: a shown video may grant one reward; nothing shown runs
  // only the ad-closed hook.
  void AfterRewardShow(bool shown);
  void AfterInterstitialShow(bool shown);

  mutable std::mutex queueMutex_;
  std::deque<std::function<void()>> callbackQueue_;

  bool isInit_ = false;
  bool isBannerShow_ = false;
  bool isInterstitialWaitTimeOK_ = false;
  bool rewardPending_ = false;
  std::function<void(bool)> OnAdRewarded_;
  std::function<void()> OnAdInterstitialClose_;
  std::unique_ptr<Z_SDK::AdCtr> m_AdCtr;
  float waitTime_ = 5;
  float interstitialAdWaitTime_ = 180;
};
