#pragma once
// The game's side of the maker's Java layer (com.zelkor.sdk.AppUtils and the
// current activity). Off Android every call answers a neutral value without
// touching Java; on Android a Java exception is caught here, logged, and the
// same neutral value returned, so no caller ever sees one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/java_layer.h"

class AndroidJavaClassMgr {
 public:
  static constexpr const char* kAppUtils = "com.zelkor.sdk.AppUtils";
  static constexpr const char* kActivityClass = "android.app.Activity";
  static AndroidJavaClassMgr& Instance();

  bool IsAndroid() const;

  // Java objects are named by their handle text; nothing off Android.
  std::optional<std::string> GetCurrentActivity();
  std::optional<std::string> GetCurApplication();

  std::string GetPackageName();
  std::string GetPackageName2();
  std::string GetAppVer();
  std::string GetAppVersionCode();
  void ShowLoading(const std::string& title, const std::string& msg);
  void HideLoading();
  void ShowAlert(const std::string& sTitle, const std::string& sMsg, const std::string& sOneBtn,
                 const std::string& sTwoBtn);
  void ShowPrivacy(const std::string& sTitle, const std::string& sContent,
                   const std::string& sProtocol, const std::string& sBtnText);
  void ShowPrivacyWeb(const std::string& sUrl);
  bool IsMessageNotificationServiceOpen();
  void OpenNotification();
  void RequestPermissions(const std::string& permissions);
  std::string GetUUID();
  std::string GetInternalPath();
  void CopyTextToClipboard(const std::string& str);
  bool IsDev() const;
  void InitSelfCrash();
  void TestCrash();
  std::string GetPermisions();
  void ExitGame();
  void ReStart();
  std::string GetFreeSpace();
  std::string GetIMEI();
  std::string GetAndroidID();
  bool isAppInstalled(const std::string& packageName);
  int64_t GetStartTime();

  // Forgets the cached internal path and the Java objects.
  void Reset();

 private:
  // One call on the AppUtils object (made on first need); a Java exception
  // gives nothing.
  std::optional<platform::JavaValue> Call(const std::string& method,
                                          std::vector<std::string> args = {});
  std::optional<platform::JavaValue> Guarded(const std::string& className,
                                             const std::string& method,
                                             std::vector<std::string> args);
  // The activity, read once on Android.
  const std::string& Activity();

  std::string _internalPath;
  std::optional<std::string> currentActivity;
  bool appUtils = false;
};
