#pragma once
// The outside services' accounts and switches, shipped as records among the
// built-in resources (JSON, one per channel where the values differ). The
// readers look for them under "ZSDK/<platform>/<channel>/" and return
// nothing for a missing record; each user decides what that means.
#include <optional>
#include <string>

#include "core/json/json_record.h"

struct AnalyzeAsset {
  std::string BuglyAppID;
  std::string TalkingDataAppId;
  std::string TalkingDataChannel;
  std::string UmengAppKey;
  std::string UmengChannel;
  std::string GDTActionAppID;
  std::string GDTActionSecretKey;
  std::string GDTActionChannel;
  std::string BDActionAppID;
  std::string BDActionAppName;

  // The running build's record, looked up once (a missing one too).
  static const AnalyzeAsset* GetConfig();
  // True for a missing record or one that names no account of the service;
  // otherwise the "警告" alert is shown and the answer is false (the
  // service's switch is off in this build).
  static bool CheckUmeng(const AnalyzeAsset* config);
  static bool CheckGDTAction(const AnalyzeAsset* config);
  static bool CheckBDAction(const AnalyzeAsset* config);

  static void ResetForTests();
};
ZK_JSON_RECORD(AnalyzeAsset, BuglyAppID, TalkingDataAppId, TalkingDataChannel, UmengAppKey,
               UmengChannel, GDTActionAppID, GDTActionSecretKey, GDTActionChannel, BDActionAppID,
               BDActionAppName)

struct BeaconAsset {
  std::string AppKey;
  std::string ChannelID;
  std::string Version;

  // Kept once found; a missing record is looked up again at the next call.
  // With an empty channel name nothing is looked up.
  static BeaconAsset* GetConfig();
  static bool CheckBeacon(const BeaconAsset* config);

  static void ResetForTests();
};
ZK_JSON_RECORD(BeaconAsset, AppKey, ChannelID, Version)

struct FBInstallReferrerAsset {
  // Hex text of an AES key.
  std::string FB_Install_Referrer_Decryption_Key;

  // Read at each use.
  static std::optional<FBInstallReferrerAsset> Load();
};
ZK_JSON_RECORD(FBInstallReferrerAsset, FB_Install_Referrer_Decryption_Key)

struct PGSIDAsset {
  std::string GooglePlayGameServerID;

  // Read at each call; nothing when the record is missing or its id empty.
  static std::optional<std::string> GetPGSID();
};
ZK_JSON_RECORD(PGSIDAsset, GooglePlayGameServerID)

enum class MiniGameType { Wx = 0, QQ = 1, Byte = 2, Vivo = 3, Oppo = 4 };

struct MiniGameCfg {
  std::string AppID;
  std::string RewardID;
  std::string InterID;
  std::string BannerID;
  std::string adsRequestUrl;
  std::string openIdPostUrl;
  std::string ReviewUrl;
};
ZK_JSON_RECORD(MiniGameCfg, AppID, RewardID, InterID, BannerID, adsRequestUrl, openIdPostUrl,
               ReviewUrl)

struct MiniGameCfgAsset {
  MiniGameCfg WxMiniCfg;
  MiniGameCfg QQMiniCfg;
  MiniGameCfg BytenMiniCfg;
  MiniGameCfg VivoMiniCfg;
  MiniGameCfg OppoMiniCfg;
  MiniGameType type = MiniGameType::Wx;

  static inline const std::string remoteURL;
  static constexpr int requestType = 0;

  // The platform record chosen by `type`; kept once found.
  static std::optional<MiniGameCfg> GetCfg();
  static std::optional<MiniGameType> GetType();

  static void ResetForTests();
};
ZK_JSON_RECORD(MiniGameCfgAsset, WxMiniCfg, QQMiniCfg, BytenMiniCfg, VivoMiniCfg, OppoMiniCfg, type)

namespace SdkConfigAssets {
// "ZSDK/" + the platform folder ("Android" on this system).
std::string PlatformPrefix();
// The prefix, the channel (left out when empty) and the record name, by "/".
std::string ChannelPath(const std::string& channel, const std::string& assetName);
// A record from the built-in resources; nothing when missing or unreadable.
template <class T>
std::optional<T> Load(const std::string& path);
}  // namespace SdkConfigAssets
