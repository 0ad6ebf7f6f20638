/*
 * Turns the TTAdsMgr replies into bus events that carry no data. AdManager subscribes to these
 * events, so a reward or close reported here goes through its result queue, while the log and
 * configuration methods only write to the debug log.
 */
#include "sdk/ad_network_shells.h"

#include "core/events/event_center.h"
#include "sdk/ad_config_assets.h"

void TTAdsMgr::InitCallBack(const std::string&) {
  IsInitOk = true;
}

void TTAdsMgr::RewardCallBack(bool) {
  Z_SDK::EventCenter::SendEvent(Z_SDK::EventCenterName::RewardComplete);
}

void TTAdsMgr::RewardClose(const std::string&) {
  Z_SDK::EventCenter::SendEvent(Z_SDK::EventCenterName::RewardClose);
}

void TTAdsMgr::InterstitialClose(const std::string&) {
  Z_SDK::EventCenter::SendEvent(Z_SDK::EventCenterName::InterstitialClose);
}

void TTAdsMgr::LogCallBack(const std::string& text) {
  engine::Debug::LogWarning(text);
}

void MolbADManager::GetMolbADConfig() {
  std::string json;
  GetConfig<MolbADAsset>("MolbADAsset", "MolbADAsset", json);
  engine::Debug::Log("==:" + AdConfigAssets::Redacted(json));
}
