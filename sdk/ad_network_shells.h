#pragma once
// The entries of ad networks this build does not carry. Each keeps its
// registration hook, which the controller calls at start and which adds
// nothing, so none of them is ever registered.
#include <string>

#include "sdk/ad_base.h"

// AdMob.
class Google_AdmobAdMgr : public AdBase {
 public:
  static void Create(ADTYPE, Z_SDK::AdTable&) {}
  std::string GetAdMobAppId() const { return ""; }
};

// The TTAd network; its reply handlers raise the bus events of its results.
class TTAdsMgr : public AdBase {
 public:
  static void Create(ADTYPE, Z_SDK::AdTable&) {}
  void InitCallBack(const std::string& text);
  void RewardCallBack(bool flag);
  void RewardClose(const std::string& text);
  void InterstitialClose(const std::string& text);
  void LogCallBack(const std::string& text);
  void TTCallBack(const std::string& text) { LogCallBack(text); }
};

// The engine maker's video ad network.
class EngineAdMgr : public AdBase {
 public:
  static void Create(ADTYPE, Z_SDK::AdTable&) {}
};

class VungleAdMgr : public AdBase {
 public:
  static void Create(ADTYPE, Z_SDK::AdTable&) {}
};

// The partner ad platform.
class MolbADManager : public AdBase {
 public:
  static void Create(ADTYPE, Z_SDK::AdTable&) {}
  void LoadRecommendAd() {}
  void ReLoadReward() {}
  // Loads "MolbADAsset" and writes it to the debug log, its key masked.
  void GetMolbADConfig();
};

// Mintegral.
class MintegralAdMgr : public AdBase {
 public:
  static void Create(ADTYPE, Z_SDK::AdTable&) {}
};

// 4399.
class M4399Ads : public AdBase {
 public:
  static void Create(ADTYPE, Z_SDK::AdTable&) {}
};

namespace Z_SDK {
// The GDT network; the controller does not call it.
class GDTAdsMgr : public AdBase {
 public:
  void OnEvent(const std::string& /*actionId*/, const std::string& /*parameters*/) {}
};
}  // namespace Z_SDK
