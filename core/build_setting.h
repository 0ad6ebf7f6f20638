#pragma once
// The build's settings, read once from the text resource "BuildSet".
#include <string>

#include "core/json/json_record.h"

namespace Zelkor::Core {

class BuildSetting {
 public:
  int db = 0;
  bool isAppBundle = false;
  std::string customArgs;
  std::string privacyUrl;
  std::string termsUrl;
  std::string channelName;

  static bool IsAppBundle() { return Setting().isAppBundle; }
  static bool IsDB() { return Setting().db == 500; }
  static std::string CustomArgs() { return Setting().customArgs; }
  static std::string PrivacyUrl() { return Setting().privacyUrl; }
  static std::string TermsUrl() { return Setting().termsUrl; }
  static std::string ChannelName() { return Setting().channelName; }
  // Forgets the cached record; the next read loads the resource again.
  static void ReLoad();
  // The record read from a JSON text; nothing when it is not a JSON object.
  static bool FromJsonText(const std::string& text, BuildSetting& out);
  std::string ToJson() const;

 private:
  static const BuildSetting& Setting();
};

ZK_JSON_RECORD(BuildSetting, db, isAppBundle, customArgs, privacyUrl, termsUrl, channelName)

}  // namespace Zelkor::Core
