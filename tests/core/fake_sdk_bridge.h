#pragma once
// A scripted stand-in for the SDK facade that the core's tools call.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sdk_bridge.h"

namespace clock_testing {

class FakeSdkBridge : public Z_SDK::SdkBridge {
 public:
  std::string packageName, appVer = "1.2.3", versionCode = "45", internalPath, freeSpace = "100",
                           tdDeviceId;
  int packageAsks = 0, internalAsks = 0, versionAsks = 0;
  std::vector<std::string> alerts;
  std::function<void(const std::string&)> alertCallBack;

  std::string GetPackageName() override {
    ++packageAsks;
    return packageName;
  }
  std::string GetAppVer() override {
    ++versionAsks;
    return appVer;
  }
  std::string GetAppVersionCode() override { return versionCode; }
  std::string GetInternalPath() override {
    ++internalAsks;
    return internalPath;
  }
  std::string GetFreeSpace() override { return freeSpace; }
  void ShowAlert(const std::string& t, const std::string& m, const std::string& a,
                 const std::string& b) override {
    alerts.push_back(t + "|" + m + "|" + a + "|" + b);
  }
  void SetAlertCallBack(std::function<void(const std::string&)> h) override { alertCallBack = std::move(h); }
  std::string TalkingDataDeviceId() override { return tdDeviceId; }

  // Installs a fresh fake and gives it; puts the bridge it replaced back at
  // scope end.
  struct Scope {
    std::shared_ptr<FakeSdkBridge> fake = std::make_shared<FakeSdkBridge>();
    std::shared_ptr<Z_SDK::SdkBridge> previous = Z_SDK::InstallBridge(fake);
    ~Scope() { Z_SDK::InstallBridge(previous); }
    FakeSdkBridge* operator->() { return fake.get(); }
  };
};

}  // namespace clock_testing
