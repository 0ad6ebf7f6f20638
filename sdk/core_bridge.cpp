// Fills the core's hook into the SDK facade when the program starts.
#include <memory>

#include "core/sdk_bridge.h"
#include "sdk/android_java_class_mgr.h"
#include "sdk/talking_data_ga.h"
#include "sdk/zsdk.h"

namespace {

// Forwards the core's requests unchanged, mostly to AndroidJavaClassMgr, so the neutral values
// given there off Android or after a failure reach the core as they are. It keeps no state of its
// own.
class FacadeBridge final : public Z_SDK::SdkBridge {
 public:
  // Looked up at each call, so building the bridge during static initialisation does not create
  // the manager.
  AndroidJavaClassMgr& J() { return AndroidJavaClassMgr::Instance(); }
  std::string GetAppVer() override { return J().GetAppVer(); }
  std::string GetAppVersionCode() override { return J().GetAppVersionCode(); }
  std::string GetUUID() override { return J().GetUUID(); }
  std::string GetPackageName() override { return J().GetPackageName(); }
  std::string GetPermisions() override { return J().GetPermisions(); }
  std::string GetFreeSpace() override { return J().GetFreeSpace(); }
  int64_t GetStartTime() override { return J().GetStartTime(); }
  std::string GetInternalPath() override { return J().GetInternalPath(); }
  bool IsMessageNotificationServiceOpen() override {
    return J().IsMessageNotificationServiceOpen();
  }
  void OpenNotification() override { J().OpenNotification(); }
  void RequestPermissions(const std::string& p) override { J().RequestPermissions(p); }
  void CopyTextToClipboard(const std::string& t) override { J().CopyTextToClipboard(t); }
  void ExitGame() override { J().ExitGame(); }
  void ReStart() override { J().ReStart(); }
  void InitSelfCrash() override { J().InitSelfCrash(); }
  void TestCrash() override { J().TestCrash(); }
  bool isAppInstalled(const std::string& p) override { return J().isAppInstalled(p); }
  void ShowAlert(const std::string& t, const std::string& m, const std::string& a,
                 const std::string& b) override {
    J().ShowAlert(t, m, a, b);
  }
  void SetAlertCallBack(std::function<void(const std::string&)> handler) override {
    // Without a ZSDK instance the handler is dropped, not kept for later, so it has to be set once
    // the instance exists. A new handler replaces the previous one.
    if (auto* sdk = ZSDK::Instance()) sdk->OnAlertCallBack = std::move(handler);
  }
  std::string TalkingDataDeviceId() override { return TalkingDataGA::GetDeviceId(); }
  // Can be null under the same condition that SetAlertCallBack tests for, so the caller must check
  // it before starting a routine.
  engine::Component* RoutineHost() override { return ZSDK::Instance(); }
};

// Initialising this constant is what runs the installation; its value is not read. In a static
// library the linker may leave out an object file nothing refers to, and the bridge would then not
// be installed.
const bool g_installed = [] {
  Z_SDK::InstallBridge(std::make_shared<FacadeBridge>());
  return true;
}();

}  // namespace
