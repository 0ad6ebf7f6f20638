#pragma once
// The ad networks' configuration records, shipped among the built-in
// resources. Only "TopOnAsset" (the TopOn adapter) and "MolbADAsset" (the
// partner platform's entry) are read; the others keep their formats so a
// record written for them reads back whole. Field names are spelled as the
// content tools write them.
//
// App and SDK keys are settings: a record that leaves its key out gets the
// setting's value. No record holding a key is logged unmasked.
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_record.h"

namespace AdConfigAssets {
// The TopOn app key (32 hexadecimal characters) and the AppLovin MAX SDK
// key used where a record has none.
const std::string& TopOnAppKey();
void SetTopOnAppKey(std::string key);
const std::string& MaxSdkKey();
void SetMaxSdkKey(std::string key);

// The JSON text with the value of every key member ("appKey", "AppKey",
// "sdkKey", at any depth) replaced by "***"; a text that is not JSON gives
// "***" whole.
std::string Redacted(const std::string& json);
}  // namespace AdConfigAssets

struct TopOnCfg {
  std::string appId;
  std::string appKey = AdConfigAssets::TopOnAppKey();
  std::string InterteristalCodeID;
  std::string RewardVideoCodeID;
  std::string BannerCodeID;
  std::string AdmobID;
  std::string Name;
};
ZK_JSON_RECORD(TopOnCfg, appId, appKey, InterteristalCodeID, RewardVideoCodeID, BannerCodeID,
               AdmobID, Name)

struct TopOnAsset {
  std::optional<TopOnCfg> android;
  std::optional<TopOnCfg> ios;
};
ZK_JSON_RECORD(TopOnAsset, android, ios)

struct ToBidCfg {
  std::string appId, InterteristalCodeID, RewardVideoCodeID, BannerCodeID, AdmobID, Name;
};
ZK_JSON_RECORD(ToBidCfg, appId, InterteristalCodeID, RewardVideoCodeID, BannerCodeID, AdmobID, Name)

struct ToBidAsset {
  std::optional<ToBidCfg> android;
  std::optional<ToBidCfg> ios;
};
ZK_JSON_RECORD(ToBidAsset, android, ios)

struct TTAdAsset {
  std::string AdAppId, AppName, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID,
      FullScreenVideoCodeID, SplashCodeID, FeedCodeID, GameName, PackageName;
};
ZK_JSON_RECORD(TTAdAsset, AdAppId, AppName, BannerCodeID, CubeCodeID, InterteristalCodeID,
               RewardVideoCodeID, FullScreenVideoCodeID, SplashCodeID, FeedCodeID, GameName,
               PackageName)

struct AdmobAsset {
  std::string AdMobAppId, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID;
};
ZK_JSON_RECORD(AdmobAsset, AdMobAppId, BannerCodeID, CubeCodeID, InterteristalCodeID,
               RewardVideoCodeID)

struct FBAdAsset {
  std::string BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID;
  std::optional<std::vector<std::string>> TestDeviceID;
  std::string GameName, PackageName;
};
ZK_JSON_RECORD(FBAdAsset, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID,
               TestDeviceID, GameName, PackageName)

struct GDTAdAsset {
  std::string AdAppId, SplashCodeID, BannerCodeID, CubeCodeID, NativeExpressID, InterteristalCodeID,
      RewardVideoCodeID, GameName, PackageName;
};
ZK_JSON_RECORD(GDTAdAsset, AdAppId, SplashCodeID, BannerCodeID, CubeCodeID, NativeExpressID,
               InterteristalCodeID, RewardVideoCodeID, GameName, PackageName)

struct MTGAdAsset {
  std::string AdAppId, AppKey, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID,
      FullScreenVideoCodeID, SplashCodeID, GameName, PackageName;
};
ZK_JSON_RECORD(MTGAdAsset, AdAppId, AppKey, BannerCodeID, CubeCodeID, InterteristalCodeID,
               RewardVideoCodeID, FullScreenVideoCodeID, SplashCodeID, GameName, PackageName)

struct MolbADAsset {
  std::string UserId, AdAppId, AppKey;
  bool HaveInterteristalAd = false;
  bool HaveRecommendAd = false;
  std::string AdmobID;
  bool isCheckUmeng = true;
  std::string payTitle, GameName, PackageName;
};
ZK_JSON_RECORD(MolbADAsset, UserId, AdAppId, AppKey, HaveInterteristalAd, HaveRecommendAd, AdmobID,
               isCheckUmeng, payTitle, GameName, PackageName)

struct EngineAdAsset {
  std::string AdId;
};
ZK_JSON_RECORD(EngineAdAsset, AdId)

struct VungleAdAsset {
  std::string AdId, DefaultID, RewardedID;
};
ZK_JSON_RECORD(VungleAdAsset, AdId, DefaultID, RewardedID)

struct M4399Asset {
  std::string AdAppId, BannerCodeID, CubeCodeID, InterteristalCodeID, InterteristalCodeID2,
      RewardVideoCodeID, SplashCodeID, FullScreenVideoCodeID;
};
ZK_JSON_RECORD(M4399Asset, AdAppId, BannerCodeID, CubeCodeID, InterteristalCodeID,
               InterteristalCodeID2, RewardVideoCodeID, SplashCodeID, FullScreenVideoCodeID)

struct MaxSdkAsset {
  std::string sdkKey = AdConfigAssets::MaxSdkKey();
  std::optional<std::string> adMobAndroidAppId;
  std::string BannerCodeID_Android, InterteristalCodeID_Android, RewardVideoCodeID_Android;
  std::optional<std::string> adMobIosAppId;
  std::string BannerCodeID_IOS, InterteristalCodeID_IOS, RewardVideoCodeID_IOS;

  // The unit ids of the running platform.
  const std::string& Banner_UnitID() const;
  const std::string& Inter_UnitID() const;
  const std::string& Rewarded_UnitID() const;
};
ZK_JSON_RECORD(MaxSdkAsset, sdkKey, adMobAndroidAppId, BannerCodeID_Android,
               InterteristalCodeID_Android, RewardVideoCodeID_Android, adMobIosAppId,
               BannerCodeID_IOS, InterteristalCodeID_IOS, RewardVideoCodeID_IOS)
