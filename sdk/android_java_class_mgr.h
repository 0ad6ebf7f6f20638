#pragma once
// The game's side of the maker's Java layer (com.zelkor.sdk.AppUtils and the
// current activity). Off Android every call answers a neutral value without
// touching Java.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class JavaLayer;
}

class AndroidJavaClassMgr {
 public:
  static constexpr const char* kAppUtils = "com.zelkor.sdk.AppUtils";
  static AndroidJavaClassMgr& Instance();

  bool IsAndroid() const;
  std::string GetPackageName();
  std::string GetAppVer();
  std::string GetAppVersionCode();
  void ShowAlert(const std::string& sTitle, const std::string& sMsg, const std::string& sOneBtn,
                 const std::string& sTwoBtn);
  bool IsMessageNotificationServiceOpen();
  void OpenNotification();
  void RequestPermissions(const std::string& permissions);
  std::string GetUUID();
  std::string GetInternalPath();
  void CopyTextToClipboard(const std::string& str);
  void InitSelfCrash();
  void TestCrash();
  std::string GetPermisions();
  void ExitGame();
  void ReStart();
  std::string GetFreeSpace();
  bool isAppInstalled(const std::string& packageName);
  int64_t GetStartTime();

  // Forgets the cached internal path.
  void Reset() { _internalPath.clear(); }

 private:
  std::string _internalPath;
};
