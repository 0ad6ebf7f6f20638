#pragma once
// The settings of the compliance services: the real-name service's
// credentials (shipped, and handed out again by the maker's setting
// service), the TapTap client id and the texts of the privacy pages.
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_record.h"

class AuthenticationAsset {
 public:
  enum class GameTag { Vandor = 1, Kesmet = 2, Ortiva = 3, Brimlo = 4, 通用 = 99 };

  int netCfg = static_cast<int>(GameTag::通用);
  // The game's account at the national service. Secrets: never logged.
  std::string appID = "4a6f8d2c1b3e5f7091a2b3c4d5e6f708";
  std::string secretKey = "9c1e3a5b7d2f4e6a8b0c1d2e3f4a5b6c";
  std::string bizId = "1101999999";
  bool isTest = false;
  std::string appID_test;
  std::string secretKey_test;
  std::string bizId_test;

  // The resource "AuthenticationAsset", read once; null (with a warning,
  // and read again next time) when it is missing.
  static const AuthenticationAsset* GetConfig();
  // Runs once the first scene has loaded: the credentials of the setting
  // service.
  static void OnAfterSceneLoadRuntimeMethod();
  // The setting answer's use (also for tests and the fuzz target).
  static void ApplySetting(const std::string& text);
  // The answer as it may be logged: every "secretKey" value hidden.
  static std::string RedactedSetting(const std::string& text);
  static void ForgetForTests();
};
ZK_JSON_RECORD(AuthenticationAsset, netCfg, appID, secretKey, bizId, isTest, appID_test,
               secretKey_test, bizId_test)

namespace AuthenticationCfg {
struct DataItem {
  std::string name;
  std::string appID;
  std::string secretKey;
  std::string bizId;
};
ZK_JSON_RECORD(DataItem, name, appID, secretKey, bizId)

struct RootName {
  std::vector<DataItem> data;
  bool selfAntiAddiction = false;
  const DataItem* GetByName(const std::string& name) const;
};
ZK_JSON_RECORD(RootName, data, selfAntiAddiction)
}  // namespace AuthenticationCfg

class AntiAddictionAsset {
 public:
  std::string taptapClientID;
  std::string hykbGameID;
  // The client id, or "" with a native alert when none is configured.
  static std::string getTapTapClientID();
};
ZK_JSON_RECORD(AntiAddictionAsset, taptapClientID, hykbGameID)

class PrivacyAsset {
 public:
  std::string PrivacyStr;
  std::string TemsStr;
  // The resource "PrivacyAsset", or empty texts.
  static PrivacyAsset Load();
};
ZK_JSON_RECORD(PrivacyAsset, PrivacyStr, TemsStr)
