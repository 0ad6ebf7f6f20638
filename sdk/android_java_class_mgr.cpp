/*
 * Carries the game's requests to the Java AppUtils object. A typical method tests IsAndroid, then
 * goes through Call, which creates the object on first need, and Guarded, which turns an exception
 * into an empty optional; the method then converts that to its neutral value. The activity handle,
 * the AppUtils flag and the internal path are kept in the singleton until Reset.
 */
#include "sdk/android_java_class_mgr.h"

#include <fmt/format.h>

#include "core/build_setting.h"
#include "engine/application.h"
#include "engine/debug.h"

namespace {
using platform::JavaLayer;
using platform::JavaValue;

// A failed call and an empty Java answer both come out as "", so callers cannot tell them apart.
std::string Text(const std::optional<JavaValue>& v) {
  return v ? JavaLayer::AsString(*v) : "";
}
}  // namespace

AndroidJavaClassMgr& AndroidJavaClassMgr::Instance() {
  static AndroidJavaClassMgr instance;
  return instance;
}

bool AndroidJavaClassMgr::IsAndroid() const {
  return engine::Application::platform() == engine::RuntimePlatform::Android;
}

// Clearing appUtils makes the next Call run the Java constructor again; the path and activity are
// likewise fetched anew when next needed.
void AndroidJavaClassMgr::Reset() {
  _internalPath.clear();
  currentActivity.reset();
  appUtils = false;
}

const std::string& AndroidJavaClassMgr::Activity() {
  // The engine's player keeps the activity in a static field; a new
  // activity after this is not seen.
  if (!currentActivity) currentActivity = "activity";
  return *currentActivity;
}

std::optional<JavaValue> AndroidJavaClassMgr::Guarded(const std::string& className,
                                                      const std::string& method,
                                                      std::vector<std::string> args) {
  try {
    // The arguments are moved away here, so the error log can name the class and method but not
    // what was passed.
    return JavaLayer::Get().Call(className, method, std::move(args));
  } catch (const std::exception& e) {
    engine::Debug::LogError(fmt::format("Java {0}.{1} failed: {2}", className, method, e.what()));
    return std::nullopt;
  }
}

std::optional<JavaValue> AndroidJavaClassMgr::Call(const std::string& method,
                                                   std::vector<std::string> args) {
  if (!appUtils) {
    // "<init>" is the JVM's name for a constructor. When it fails the flag stays false, the
    // requested method is not tried, and the next Call attempts the construction again.
    if (!Guarded(kAppUtils, "<init>", {})) return std::nullopt;
    appUtils = true;
  }
  return Guarded(kAppUtils, method, std::move(args));
}

std::optional<std::string> AndroidJavaClassMgr::GetCurrentActivity() {
  if (!IsAndroid()) return std::nullopt;
  return Activity();
}

std::optional<std::string> AndroidJavaClassMgr::GetCurApplication() {
  if (!IsAndroid()) return std::nullopt;
  // A static method: no AppUtils object is needed.
  std::string app = Text(Guarded(kAppUtils, "getCurApplication", {}));
  // An empty handle is treated as a failure, so a caller that gets a value has a non-empty one.
  if (app.empty()) return std::nullopt;
  return app;
}

std::string AndroidJavaClassMgr::GetPackageName() {
  if (!IsAndroid()) return "";
  Activity();
  // Asks the activity class directly, so this works even when the AppUtils object cannot be made;
  // GetPackageName2 depends on that object.
  return Text(Guarded(kActivityClass, "getPackageName", {}));
}

std::string AndroidJavaClassMgr::GetPackageName2() {
  if (!IsAndroid()) return "";
  return Text(Call("packageName", {Activity()}));
}

std::string AndroidJavaClassMgr::GetAppVer() {
  if (!IsAndroid()) return "";
  return Text(Call("appVer", {Activity()}));
}

std::string AndroidJavaClassMgr::GetAppVersionCode() {
  if (!IsAndroid()) return "";
  auto code = Call("versionCode", {Activity()});
  if (!code) return "";
  // Narrowed to 32 bits, the size of a Java int, before printing: 120 gives "120". A failed call
  // has already returned "", so it cannot pass for version 0.
  return std::to_string(static_cast<int32_t>(JavaLayer::AsLong(*code)));
}

// The result is ignored here and in the other void methods: a failure leaves a log entry and the
// caller is not told.
void AndroidJavaClassMgr::ShowLoading(const std::string& title, const std::string& msg) {
  if (!IsAndroid()) return;
  Call("showProgressDialog", {title, msg});
}

void AndroidJavaClassMgr::HideLoading() {
  if (!IsAndroid()) return;
  Call("hideProgressDialog");
}

void AndroidJavaClassMgr::ShowAlert(const std::string& sTitle, const std::string& sMsg,
                                    const std::string& sOneBtn, const std::string& sTwoBtn) {
  if (!IsAndroid()) return;
  // Arguments are positional, so their order must match the Java method: activity, title, message,
  // then the two buttons. ShowPrivacyDialog takes no activity.
  Call("ShowAlert", {Activity(), sTitle, sMsg, sOneBtn, sTwoBtn});
}

void AndroidJavaClassMgr::ShowPrivacy(const std::string& sTitle, const std::string& sContent,
                                      const std::string& sProtocol, const std::string& sBtnText) {
  if (!IsAndroid()) return;
  Call("ShowPrivacyDialog", {sTitle, sContent, sProtocol, sBtnText});
}

void AndroidJavaClassMgr::ShowPrivacyWeb(const std::string& sUrl) {
  if (!IsAndroid()) return;
  Call("ShowWeb", {sUrl});
}

bool AndroidJavaClassMgr::IsMessageNotificationServiceOpen() {
  // The neutral answer is true, so being off Android or a failed call does not read as
  // notifications switched off.
  if (!IsAndroid()) return true;
  auto open = Call("IsNotificationOpen", {Activity()});
  return open ? JavaLayer::AsBool(*open, true) : true;
}

void AndroidJavaClassMgr::OpenNotification() {
  if (!IsAndroid()) return;
  Call("OpenNotificationSetting", {Activity()});
}

void AndroidJavaClassMgr::RequestPermissions(const std::string& permissions) {
  if (!IsAndroid()) return;
  Call("requestPermissions", {permissions});
}

std::string AndroidJavaClassMgr::GetUUID() {
  if (!IsAndroid()) return "";
  return Text(Call("GetUUID"));
}

std::string AndroidJavaClassMgr::GetInternalPath() {
  if (!IsAndroid()) return "";
  // Empty doubles as "not read yet", so a failed read is not cached and the next call asks Java
  // again.
  if (_internalPath.empty()) _internalPath = Text(Call("GetInternalPath", {Activity()}));
  return _internalPath;
}

void AndroidJavaClassMgr::CopyTextToClipboard(const std::string& str) {
  if (!IsAndroid()) return;
  Call("CopyTextToClipboard", {Activity(), str});
}

bool AndroidJavaClassMgr::IsDev() const {
  // Comes from the build setting and not from Java, so it needs no platform test.
  return Zelkor::Core::BuildSetting::IsDB();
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
  return Text(Call("getPermisions"));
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
  // The fallback is "100", not the "" of the other text getters, and looks the same to a caller as
  // a real answer of 100.
  if (!IsAndroid()) return "100";
  auto space = Call("getInternalFreeSpace");
  return space ? JavaLayer::AsString(*space) : "100";
}

std::string AndroidJavaClassMgr::GetIMEI() {
  if (!IsAndroid()) return "";
  return Text(Call("getIMEI"));
}

std::string AndroidJavaClassMgr::GetAndroidID() {
  if (!IsAndroid()) return "";
  return Text(Call("getAndroidID"));
}

bool AndroidJavaClassMgr::isAppInstalled(const std::string& packageName) {
  // An empty name is answered without a Java call; a failed call below also counts as not
  // installed.
  if (!IsAndroid() || packageName.empty()) return false;
  auto installed = Call("isAppInstalled", {packageName});
  return installed && JavaLayer::AsBool(*installed);
}

int64_t AndroidJavaClassMgr::GetStartTime() {
  // The editor is ruled out as well, even when its platform reads as Android. A result of 0 means
  // no start time is known.
  if (!IsAndroid() || engine::Application::isEditor()) return 0;
  auto t = Call("getStartTime");
  if (!t) return 0;
  int64_t start = JavaLayer::AsLong(*t);
  engine::Debug::Log(fmt::format("GetStartTime: {0}", start));
  return start;
}
