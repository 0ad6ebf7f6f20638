#pragma once
// The bindings of the maker's iOS plug-in. This is an Android build: each
// binding does nothing or gives its fixed answer, and nothing calls them
// here. On iOS the plug-in's replies come back to the SDK facade's messages.
#include <string>

class DeviceInfo_IOS {
 public:
  // The answer of Z_GetIdfa: an advertising id that names no device.
  static constexpr const char* kPlaceholderIdfa = "00000000-0000-0000-00";

  static void hideLoading() {}
  static void showLoading(const std::string& /*title*/, const std::string& /*msg*/) {}
  static void ShowPrivacy(const std::string& /*sTitle*/, const std::string& /*sContent*/,
                          const std::string& /*sProtocol*/, const std::string& /*sBtnText*/) {}
  static void ShowPrivacyWeb(const std::string& /*sUrl*/) {}
  static void OpenNotification() {}
  static void Z_ShowAlert(const std::string& /*sTitle*/, const std::string& /*sMsg*/,
                          const std::string& /*sOneBtn*/, const std::string& /*sTwoBtn*/) {}
  static void Z_UnZip(const std::string& /*sPath*/, const std::string& /*sDestination*/) {}
  static void Z_CopyTextToClipboard(const std::string& /*str*/) {}
  static void z_CallCrash() {}
  static void z_exit() {}
  static void z_Rater() {}
  static void z_DeviceInfo() {}

  static bool IsMessageNotificationServiceOpen() { return true; }
  static std::string GetBundleVersion_IOS() { return ""; }
  static std::string GetAppInfo() { return ""; }
  static std::string Z_GetIdfa() { return kPlaceholderIdfa; }
  static bool z_IsDev() { return true; }
};
