#pragma once
// Cross-promotion of the maker's other games: which game to show comes from
// the maker's web service, or on Google Play and overseas iOS from the
// remote configuration value "Self_AD"; it is shown only when its targets
// name this application.
#include <string>
#include <vector>

#include "core/json/json_record.h"

struct SelfADInfo {
  std::string systemLanguage;
  std::string AppName;
  std::string ImageUrl;
};
ZK_JSON_RECORD(SelfADInfo, systemLanguage, AppName, ImageUrl)

struct SelfADCfg {
  std::string ID;
  std::string packageName;  // target application ids, separated by ","
  std::string DownUrl;
  std::vector<SelfADInfo> I18N;

  // The entry of the device's language, else the first; none when empty.
  const SelfADInfo* GetInfo() const;
};
ZK_JSON_RECORD(SelfADCfg, ID, packageName, DownUrl, I18N)

struct SelfADShow {
  std::string AppName;
  std::string ImageUrl;
  std::string DownUrl;
};

struct SelfADCfgs {
  std::vector<SelfADCfg> data;

  // Every config that targets this application sets the link, and the
  // name and picture when it has an entry: the last match wins.
  SelfADShow GetInfo() const;
};
ZK_JSON_RECORD(SelfADCfgs, data)

class SelfADRequest {
 public:
  static constexpr const char* kPath = "/api/app_ad.php";

  static void Init();
  static void FirebaseRequest();
  static void UrlRequest();

  // Whether one of the comma-separated ids is this application's.
  static bool TargetsThisApp(const std::string& packageName);
};
