#include "sdk/android_java_class_mgr.h"

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/debug.h"
#include "platform/java_layer.h"

namespace {
using platform::JavaLayer;
constexpr const char* kActivity = "activity";

platform::JavaValue Call(const std::string& method, std::vector<std::string> args = {}) {
  return JavaLayer::Get().Call(AndroidJavaClassMgr::kAppUtils, method, std::move(args));
}
}  // namespace

AndroidJavaClassMgr& AndroidJavaClassMgr::Instance() {
  static AndroidJavaClassMgr instance;
  return instance;
}

bool AndroidJavaClassMgr::IsAndroid() const {
  return engine::Application::platform() == engine::RuntimePlatform::Android;
}

std::string AndroidJavaClassMgr::GetPackageName() {
  if (!IsAndroid()) return "";
  return JavaLayer::AsString(JavaLayer::Get().Call("android.app.Activity", "getPackageName"));
}

std::string AndroidJavaClassMgr::GetAppVer() {
  if (!IsAndroid()) return "";
  return JavaLayer::AsString(Call("appVer", {kActivity}));
}

std::string AndroidJavaClassMgr::GetAppVersionCode() {
  if (!IsAndroid()) return "";
  return std::to_string(JavaLayer::AsLong(Call("versionCode", {kActivity})));
}

void AndroidJavaClassMgr::ShowAlert(const std::string& sTitle, const std::string& sMsg,
                                    const std::string& sOneBtn, const std::string& sTwoBtn) {
  if (!IsAndroid()) return;
  Call("ShowAlert", {kActivity, sTitle, sMsg, sOneBtn, sTwoBtn});
}

bool AndroidJavaClassMgr::IsMessageNotificationServiceOpen() {
  if (!IsAndroid()) return true;
  return JavaLayer::AsBool(Call("IsNotificationOpen", {kActivity}));
}

void AndroidJavaClassMgr::OpenNotification() {
  if (!IsAndroid()) return;
  Call("OpenNotificationSetting", {kActivity});
}

void AndroidJavaClassMgr::RequestPermissions(const std::string& permissions) {
  if (!IsAndroid()) return;
  Call("requestPermissions", {permissions});
}

std::string AndroidJavaClassMgr::GetUUID() {
  if (!IsAndroid()) return "";
  return JavaLayer::AsString(Call("GetUUID"));
}

std::string AndroidJavaClassMgr::GetInternalPath() {
  if (!IsAndroid()) return "";
  if (_internalPath.empty()) _internalPath = JavaLayer::AsString(Call("GetInternalPath", {kActivity}));
  return _internalPath;
}

void AndroidJavaClassMgr::CopyTextToClipboard(const std::string& str) {
  if (!IsAndroid()) return;
  Call("CopyTextToClipboard", {kActivity, str});
}

void AndroidJavaClassMgr::InitSelfCrash() {
  if (!IsAndroid()) return;
  Call("InitSelfCrash");
}

void AndroidJavaClassMgr::TestCrash() {
  if (!IsAndroid()) return;
  Call("TestCrash");
}

std::string AndroidJavaClassMgr::GetPermisions() {
  if (!IsAndroid()) return "";
  return JavaLayer::AsString(Call("getPermisions"));
}

void AndroidJavaClassMgr::ExitGame() {
  if (!IsAndroid()) return;
  Call("exitGame");
}

void AndroidJavaClassMgr::ReStart() {
  if (!IsAndroid()) return;
  Call("reStart");
}

std::string AndroidJavaClassMgr::GetFreeSpace() {
  if (!IsAndroid()) return "100";
  return JavaLayer::AsString(Call("getInternalFreeSpace"));
}

bool AndroidJavaClassMgr::isAppInstalled(const std::string& packageName) {
  if (!IsAndroid() || packageName.empty()) return false;
  return JavaLayer::AsBool(Call("isAppInstalled", {packageName}));
}

int64_t AndroidJavaClassMgr::GetStartTime() {
  if (!IsAndroid() || engine::Application::isEditor()) return 0;
  int64_t t = JavaLayer::AsLong(Call("getStartTime"));
  engine::Debug::Log(fmt::format("GetStartTime: {0}", t));
  return t;
}
