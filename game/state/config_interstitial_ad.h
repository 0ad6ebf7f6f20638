#pragma once
// The interstitial placements ("InterstitialAdConfig").
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/state/record_json.h"

class Config_InterstitialAd {
 public:
  struct InterstitialAdInfo {
    std::string ID;
    std::string condition;  // the placement name
    int isPay = 0;
    int deprecated = 0;  // 1: retired
  };

  static std::optional<std::string> Load(const std::string& bundleName,
                                         const std::string& assetName);
  // None with an error log when the asset is missing, empty or unreadable.
  static std::shared_ptr<Config_InterstitialAd> Create(const std::string& fileName);

  // The row's isPay, or -1 when there is no live row of that condition.
  int GetPlayState(const std::string& str) const;

  std::vector<std::shared_ptr<InterstitialAdInfo>>& rows() { return InterstitialAdConfig; }

 private:
  friend void from_json(const record_json::Json& j, Config_InterstitialAd& d);
  std::vector<std::shared_ptr<InterstitialAdInfo>> InterstitialAdConfig;
  std::map<std::string, std::shared_ptr<InterstitialAdInfo>> m_DataDic;
};

void from_json(const record_json::Json& j, Config_InterstitialAd::InterstitialAdInfo& r);
void to_json(record_json::Json& j, const Config_InterstitialAd::InterstitialAdInfo& r);
