#include "sdk/ad_manager.h"

#include <exception>
#include <string>

#include "engine/debug.h"

std::function<void()> AdManager::OnAdClose;

bool AdManager::IsRewardAdOk(int /*adtype*/) {
  return false;
}

void AdManager::ShowRewardAdConfig(std::function<void(bool)> /*callback*/) {}

void AdManager::NotifyAdClosed() {
  if (!OnAdClose) return;
  try {
    OnAdClose();
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("ad-closed hook: ") + e.what());
  }
}
