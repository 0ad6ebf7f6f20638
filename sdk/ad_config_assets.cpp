/*
 * Holds the default SDK keys, masks keys in JSON text and picks the MAX unit ids by platform.
 * Records copy a default key when they are constructed, so the setters must run before that; a
 * later set does not reach existing records.
 */
#include "sdk/ad_config_assets.h"

#include "core/json/json_util.h"
#include "core/sdk_platform.h"

namespace AdConfigAssets {

namespace {
// The stand-in network's keys; a build for the stores sets the maker's own.
std::string& TopOnKey() {
  static std::string key = "5f2e8c1a9b7d4e6f0a3c5b8d7e9f1a2c";
  return key;
}
std::string& MaxKey() {
  static std::string key =
      "StandInMaxSdkKey_000000000000000000000000000000000000000000000000000000000000000000000";
  return key;
}

// The match is exact, case included. A record field that holds a key under another spelling must
// be added here to be masked.
bool IsKeyMember(const std::string& name) {
  return name == "appKey" || name == "AppKey" || name == "sdkKey";
}

// A key member is replaced whole, whatever its value, and not descended into.
// {"android":{"appKey":"k","appId":"1"}} keeps its appId and gets "***" for appKey.
void Mask(Zelkor::Core::Json& j) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (IsKeyMember(it.key()))
        it.value() = "***";
      else
        Mask(it.value());
    }
  } else if (j.is_array()) {
    for (auto& item : j) Mask(item);
  }
}
}  // namespace

const std::string& TopOnAppKey() {
  return TopOnKey();
}
void SetTopOnAppKey(std::string key) {
  TopOnKey() = std::move(key);
}
const std::string& MaxSdkKey() {
  return MaxKey();
}
void SetMaxSdkKey(std::string key) {
  MaxKey() = std::move(key);
}

std::string Redacted(const std::string& json) {
  // The false turns parse exceptions off, so bad text comes back as a discarded value.
  Zelkor::Core::Json j = Zelkor::Core::Json::parse(json, nullptr, false);
  if (j.is_discarded()) return "***";
  Mask(j);
  return j.dump();
}

}  // namespace AdConfigAssets

const std::string& MaxSdkAsset::Banner_UnitID() const {
  return Z_SDK::Platform::IsAndroid ? BannerCodeID_Android : BannerCodeID_IOS;
}
const std::string& MaxSdkAsset::Inter_UnitID() const {
  return Z_SDK::Platform::IsAndroid ? InterteristalCodeID_Android : InterteristalCodeID_IOS;
}
const std::string& MaxSdkAsset::Rewarded_UnitID() const {
  return Z_SDK::Platform::IsAndroid ? RewardVideoCodeID_Android : RewardVideoCodeID_IOS;
}
