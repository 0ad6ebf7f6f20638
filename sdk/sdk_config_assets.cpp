/*
 * Builds resource paths, reads the JSON records behind them and keeps some of the results in
 * function-local statics. The analytics and beacon records depend on platform and channel, while
 * the others are loaded by their bare names. The Check functions turn a configured account into an
 * alert and false. GetConfig hands out pointers into the caches, so ResetForTests leaves earlier
 * pointers unusable.
 */
#include "sdk/sdk_config_assets.h"

#include "core/json/json_util.h"
#include "core/sdk_tools_channel.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "engine/resources.h"
#include "sdk/zsdk.h"

namespace SdkConfigAssets {

std::string PlatformPrefix() {
  // The desktop build stands in for the phone and ships the Android records.
  const bool ios = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
  return std::string("ZSDK/") + (ios ? "IOS" : "Android");
}

// On Android, channel "demo" and "BeaconAsset" give "ZSDK/Android/demo/BeaconAsset"; an empty
// channel gives "ZSDK/Android/BeaconAsset", without a doubled slash.
std::string ChannelPath(const std::string& channel, const std::string& assetName) {
  std::string path = PlatformPrefix();
  if (!channel.empty()) path += "/" + channel;
  return path + "/" + assetName;
}

template <class T>
std::optional<T> Load(const std::string& path) {
  auto text = engine::Resources::Load(path);
  if (!text) return std::nullopt;
  // The path goes along with the text to the JSON reader; a missing resource has already returned
  // above.
  return Zelkor::Core::JsonUtil::FromJson<T>(*text, path);
}

// The template's body is visible only here, so a record type used from another source needs its
// own instantiation in this list.
template std::optional<AnalyzeAsset> Load(const std::string&);
template std::optional<BeaconAsset> Load(const std::string&);
template std::optional<FBInstallReferrerAsset> Load(const std::string&);
template std::optional<PGSIDAsset> Load(const std::string&);
template std::optional<MiniGameCfgAsset> Load(const std::string&);

}  // namespace SdkConfigAssets

namespace {

// looked separates "never asked" from "asked and missing", which the empty optional alone cannot
// tell apart.
struct AnalyzeCache {
  bool looked = false;
  std::optional<AnalyzeAsset> asset;
};
AnalyzeCache& Analyze() {
  static AnalyzeCache cache;
  return cache;
}

std::optional<BeaconAsset>& Beacon() {
  static std::optional<BeaconAsset> cache;
  return cache;
}

std::optional<MiniGameCfgAsset>& MiniGame() {
  static std::optional<MiniGameCfgAsset> cache;
  return cache;
}

// The alert of a service that is configured while its switch is off.
bool Refuse(const std::string& message) {
  Z_SDK::Tools::ShowNativeAlert("警告", message, "确定", "");
  return false;
}

}  // namespace

const AnalyzeAsset* AnalyzeAsset::GetConfig() {
  auto& cache = Analyze();
  if (!cache.looked) {
    // Set before the load, so a missing record is not searched for again until ResetForTests. A
    // channel name that changes later has no effect either.
    cache.looked = true;
    cache.asset = SdkConfigAssets::Load<AnalyzeAsset>(
        SdkConfigAssets::ChannelPath(ZSDK::ChannelName(), "AnalyzeAsset"));
  }
  return cache.asset ? &*cache.asset : nullptr;
}

bool AnalyzeAsset::CheckUmeng(const AnalyzeAsset* config) {
  if (!config || config->UmengAppKey.empty()) return true;
  return Refuse("你配置了友盟统计ID,但是你没有使用宏定义");
}

bool AnalyzeAsset::CheckGDTAction(const AnalyzeAsset* config) {
  // One filled field of the pair is enough for the alert; both must be empty to pass.
  // CheckBDAction follows the same rule with its id and name.
  if (!config || (config->GDTActionAppID.empty() && config->GDTActionSecretKey.empty()))
    return true;
  return Refuse("你配置 [广点通] 归因ID,但是你没有使用[宏定义]");
}

bool AnalyzeAsset::CheckBDAction(const AnalyzeAsset* config) {
  if (!config || (config->BDActionAppID.empty() && config->BDActionAppName.empty())) return true;
  return Refuse("你配置 [数说] 归因[ID],但是你没有使用[宏定义]");
}

void AnalyzeAsset::ResetForTests() {
  Analyze() = {};
}

BeaconAsset* BeaconAsset::GetConfig() {
  auto& cache = Beacon();
  // The pointer is not const: what a caller changes in the record stays in the cache for later
  // callers.
  if (cache) return &*cache;
  const std::string channel = ZSDK::ChannelName();
  // Returns before the load and the log line; nothing is cached, so a call made once the channel
  // is known still finds the record.
  if (channel.empty()) return nullptr;
  const std::string path = SdkConfigAssets::ChannelPath(channel, "BeaconAsset");
  cache = SdkConfigAssets::Load<BeaconAsset>(path);
  if (!cache)
    engine::Debug::Log("==渠道 [" + SdkConfigAssets::PlatformPrefix() + "/" + channel +
                       "] 缺少 BeaconAsset 配置\n请在" + path + " 添加");
  return cache ? &*cache : nullptr;
}

bool BeaconAsset::CheckBeacon(const BeaconAsset* config) {
  if (!config || config->AppKey.empty()) return true;
  return Refuse("你配置了[腾讯灯塔]ID,但是你没有使用宏定义");
}

void BeaconAsset::ResetForTests() {
  Beacon().reset();
}

std::optional<FBInstallReferrerAsset> FBInstallReferrerAsset::Load() {
  return SdkConfigAssets::Load<FBInstallReferrerAsset>("FBInstallReferrerAsset");
}

std::optional<std::string> PGSIDAsset::GetPGSID() {
  auto asset = SdkConfigAssets::Load<PGSIDAsset>("PGSIDAsset");
  // An empty id counts as missing, so a caller that gets a value has a non-empty one.
  if (!asset || asset->GooglePlayGameServerID.empty()) return std::nullopt;
  return asset->GooglePlayGameServerID;
}

// Returns a copy of the chosen part, so callers cannot alter the cached record. GetType fills and
// reads the same cache, and the two may be called in either order.
std::optional<MiniGameCfg> MiniGameCfgAsset::GetCfg() {
  auto& cache = MiniGame();
  if (!cache) cache = SdkConfigAssets::Load<MiniGameCfgAsset>("MiniGameCfgAsset");
  if (!cache) return std::nullopt;
  switch (cache->type) {
    case MiniGameType::Wx:
      return cache->WxMiniCfg;
    case MiniGameType::QQ:
      return cache->QQMiniCfg;
    case MiniGameType::Byte:
      return cache->BytenMiniCfg;
    case MiniGameType::Vivo:
      return cache->VivoMiniCfg;
    case MiniGameType::Oppo:
      return cache->OppoMiniCfg;
  }
  // Reached when type holds a number outside the five enumerators, for example 7.
  return std::nullopt;
}

std::optional<MiniGameType> MiniGameCfgAsset::GetType() {
  auto& cache = MiniGame();
  if (!cache) cache = SdkConfigAssets::Load<MiniGameCfgAsset>("MiniGameCfgAsset");
  if (!cache) return std::nullopt;
  return cache->type;
}

void MiniGameCfgAsset::ResetForTests() {
  MiniGame().reset();
}
