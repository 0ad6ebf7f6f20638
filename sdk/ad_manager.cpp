#include "sdk/ad_manager.h"

#include <exception>
#include <string>

#include "engine/debug.h"
#include "platform/interstitial_ad.h"
#include "platform/rewarded_video.h"

std::function<void()> AdManager::OnAdClose;

namespace {
bool g_init = false;
// The reward step of the last ShowRewardAdConfig; kept after use.
std::function<void(bool)> g_rewardCallback;
}  // namespace

void AdManager::Init() {
  g_init = true;
}

bool AdManager::IsInit() {
  return g_init;
}

bool AdManager::IsRewardAdOk(int /*adtype*/) {
  return g_init && platform::RewardedVideo::Get().IsReady();
}

void AdManager::ShowRewardAdConfig(std::function<void(bool)> callback) {
  if (!g_init) return;
  g_rewardCallback = std::move(callback);
  PlayVideo();
}

void AdManager::ShowRewardAd2() {
  if (!g_init) return;
  PlayVideo();
}

void AdManager::PlayVideo() {
  if (!platform::RewardedVideo::Get().Show(&AdManager::OnVideoClosed))
    engine::Debug::LogWarning("rewarded video not shown: none is ready");
}

void AdManager::OnVideoClosed(bool rewarded) {
  // A copy: the step may ask for the next video and replace the kept one.
  std::function<void(bool)> step = g_rewardCallback;
  if (step) {
    try {
      step(rewarded);
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("reward step: ") + e.what());
    }
  }
  NotifyAdClosed();
}

bool AdManager::IsInterAdOk(int /*adtype*/) {
  return g_init && platform::InterstitialAd::Get().IsReady();
}

void AdManager::ShowInterstitialAd(std::function<void()> closeCallBack, int /*adtype*/) {
  if (!g_init) {
    engine::Debug::LogWarning("ZSDK 还未初始化!");
    return;
  }
  bool shown = platform::InterstitialAd::Get().Show([close = std::move(closeCallBack)] {
    if (close) {
      try {
        close();
      } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("interstitial close step: ") + e.what());
      }
    }
    NotifyAdClosed();
  });
  if (!shown) engine::Debug::LogWarning("interstitial not shown: none is ready");
}

void AdManager::NotifyAdClosed() {
  if (!OnAdClose) return;
  try {
    OnAdClose();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("ad-closed hook: ") + e.what());
  }
}

void AdManager::ResetForTests() {
  g_init = false;
  g_rewardCallback = nullptr;
}
