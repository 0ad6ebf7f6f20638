#pragma once
// What the core's SDK tools and clock need of the SDK facade above them. The
// SDK layer installs its implementation at start-up; tests install a fake.
// The defaults are the neutral answers of a build that does not run on
// Android, so the core works on its own.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Component;
}

namespace Z_SDK {

class SdkBridge {
 public:
  virtual ~SdkBridge() = default;

  // The Java layer (through the SDK's Java bridge).
  virtual std::string GetAppVer() { return ""; }
  virtual std::string GetAppVersionCode() { return ""; }
  virtual std::string GetUUID() { return ""; }
  virtual std::string GetPackageName() { return ""; }
  virtual std::string GetPermisions() { return ""; }
  virtual std::string GetFreeSpace() { return "100"; }
  virtual int64_t GetStartTime() { return 0; }
  virtual std::string GetInternalPath() { return ""; }
  virtual bool IsMessageNotificationServiceOpen() { return true; }
  virtual void OpenNotification() {}
  virtual void RequestPermissions(const std::string& /*permissions*/) {}
  virtual void CopyTextToClipboard(const std::string& /*text*/) {}
  virtual void ExitGame() {}
  virtual void ReStart() {}
  virtual void InitSelfCrash() {}
  virtual void TestCrash() {}
  virtual bool isAppInstalled(const std::string& /*packageName*/) { return false; }
  virtual void ShowAlert(const std::string& /*title*/, const std::string& /*msg*/,
                         const std::string& /*oneBtn*/, const std::string& /*twoBtn*/) {}

  // The SDK facade: the receiver of the native alert's button id.
  virtual void SetAlertCallBack(std::function<void(const std::string&)> /*handler*/) {}
  // The analytics SDK's device id.
  virtual std::string TalkingDataDeviceId() { return ""; }
  // The component the clock's waiting routine runs on (the facade's).
  virtual engine::Component* RoutineHost() { return nullptr; }
};

// The installed bridge (a neutral one until something is installed).
SdkBridge& Bridge();
// Installs `bridge` and gives back the one it replaces; nullptr goes back to
// the neutral one.
std::shared_ptr<SdkBridge> InstallBridge(std::shared_ptr<SdkBridge> bridge);

}  // namespace Z_SDK
