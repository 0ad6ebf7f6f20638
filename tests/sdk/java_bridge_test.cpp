#include <gtest/gtest.h>

#include <functional>

#include "core/sdk_tools_channel.h"
#include "engine/application.h"
#include "platform/java_layer.h"
#include "sdk/android_java_class_mgr.h"
#include "sdk/talking_data_ga.h"
#include "sdk/zsdk.h"
#include "support/runtime_fixture.h"

namespace {

using platform::JavaLayer;

class JavaBridge : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    JavaLayer::Get().Reset();
    AndroidJavaClassMgr::Instance().Reset();
    TalkingDataGA::Reset();
    Z_SDK::Tools::ResetCaches();
  }
  void TearDown() override {
    JavaLayer::Get().Reset();
    AndroidJavaClassMgr::Instance().Reset();
    RuntimeTest::TearDown();
  }
  void OnAndroid() { engine::Application::Facts().platform = engine::RuntimePlatform::Android; }
  AndroidJavaClassMgr& J() { return AndroidJavaClassMgr::Instance(); }
};

// Each getter's neutral answer: off Android, and on Android when its Java
// call throws.
struct NeutralCase {
  const char* name;
  const char* javaMethod;
  std::function<std::string(AndroidJavaClassMgr&)> get;
  const char* neutral;
};

std::string Flag(bool b) {
  return b ? "true" : "false";
}

const std::vector<NeutralCase>& NeutralCases() {
  static const std::vector<NeutralCase> cases{
      {"GetPackageName", "getPackageName", [](auto& j) { return j.GetPackageName(); }, ""},
      {"GetPackageName2", "packageName", [](auto& j) { return j.GetPackageName2(); }, ""},
      {"GetAppVer", "appVer", [](auto& j) { return j.GetAppVer(); }, ""},
      {"GetAppVersionCode", "versionCode", [](auto& j) { return j.GetAppVersionCode(); }, ""},
      {"GetUUID", "GetUUID", [](auto& j) { return j.GetUUID(); }, ""},
      {"GetInternalPath", "GetInternalPath", [](auto& j) { return j.GetInternalPath(); }, ""},
      {"GetPermisions", "getPermisions", [](auto& j) { return j.GetPermisions(); }, ""},
      {"GetFreeSpace", "getInternalFreeSpace", [](auto& j) { return j.GetFreeSpace(); }, "100"},
      {"GetIMEI", "getIMEI", [](auto& j) { return j.GetIMEI(); }, ""},
      {"GetAndroidID", "getAndroidID", [](auto& j) { return j.GetAndroidID(); }, ""},
      {"GetStartTime", "getStartTime", [](auto& j) { return std::to_string(j.GetStartTime()); },
       "0"},
      {"IsMessageNotificationServiceOpen", "IsNotificationOpen",
       [](auto& j) { return Flag(j.IsMessageNotificationServiceOpen()); }, "true"},
      {"isAppInstalled", "isAppInstalled",
       [](auto& j) { return Flag(j.isAppInstalled("com.taptap")); }, "false"},
      {"GetCurApplication", "getCurApplication",
       [](auto& j) { return j.GetCurApplication().value_or("<null>"); }, "<null>"},
  };
  return cases;
}

TEST_F(JavaBridge, OffAndroidEveryCallIsNeutralAndJavaIsNotTouched) {
  auto& java = JavaLayer::Get();
  for (auto& c : NeutralCases()) java.SetAnswer(c.javaMethod, std::string("from java"));
  for (auto& c : NeutralCases()) EXPECT_EQ(c.get(J()), c.neutral) << c.name;
  EXPECT_FALSE(J().GetCurrentActivity().has_value());
  J().ShowAlert("t", "m", "a", "b");
  J().ShowLoading("t", "m");
  J().HideLoading();
  J().ShowPrivacy("t", "c", "p", "b");
  J().ShowPrivacyWeb("https://example.invalid/privacy");
  J().OpenNotification();
  J().RequestPermissions("a,b");
  J().CopyTextToClipboard("x");
  J().InitSelfCrash();
  J().TestCrash();
  J().ExitGame();
  J().ReStart();
  EXPECT_TRUE(java.Calls().empty());
}

TEST_F(JavaBridge, AJavaExceptionGivesTheNeutralAnswerAndALogLine) {
  OnAndroid();
  auto& java = JavaLayer::Get();
  for (auto& c : NeutralCases())
    java.SetThrows(c.javaMethod, std::string("java.lang.SecurityException ") + c.name);
  for (auto& c : NeutralCases()) {
    std::string got;
    EXPECT_NO_THROW(got = c.get(J())) << c.name;
    EXPECT_EQ(got, c.neutral) << c.name;
    EXPECT_EQ(
        CountLogs(engine::LogType::Error, std::string("java.lang.SecurityException ") + c.name), 1)
        << c.name;
  }
  java.SetThrows("ShowAlert", "java.lang.IllegalStateException");
  EXPECT_NO_THROW(J().ShowAlert("t", "m", "a", "b"));
  // A throwing constructor leaves the utility object unmade: the next call tries again.
  J().Reset();
  java.ClearCalls();
  java.SetThrows("<init>", "java.lang.ClassNotFoundException");
  EXPECT_EQ(J().GetUUID(), "");
  EXPECT_EQ(java.CountCalls("GetUUID"), 0);
  java.ClearScript("<init>");
  java.SetAnswer("GetUUID", std::string("u-1"));
  EXPECT_EQ(J().GetUUID(), "u-1");
}

TEST_F(JavaBridge, TheUtilityObjectIsMadeOnceAndTheActivityIsPassed) {
  OnAndroid();
  auto& java = JavaLayer::Get();
  J().OpenNotification();
  J().CopyTextToClipboard("case 3");
  J().ShowPrivacyWeb("https://example.invalid/p");
  EXPECT_EQ(java.CountCalls("<init>"), 1);
  EXPECT_EQ(J().GetCurrentActivity(), std::optional<std::string>("activity"));
  auto calls = java.Calls();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[1].args, std::vector<std::string>{"activity"});
  EXPECT_EQ(calls[2].args, (std::vector<std::string>{"activity", "case 3"}));
  EXPECT_EQ(calls[3].method, "ShowWeb");
  EXPECT_EQ(calls[3].args, std::vector<std::string>{"https://example.invalid/p"});
}

TEST_F(JavaBridge, OnAndroidTheJavaAnswersComeThrough) {
  OnAndroid();
  auto& java = JavaLayer::Get();
  java.SetAnswer("appVer", std::string("2.0.1"));
  java.SetAnswer("versionCode", int32_t{31});
  java.SetAnswer("IsNotificationOpen", false);
  java.SetAnswer("getInternalFreeSpace", std::string("2048"));
  java.SetAnswer("getStartTime", int64_t{1700000000123});
  java.SetAnswer("getPackageName", std::string("com.zelkor.detective.vivo"));
  EXPECT_EQ(J().GetAppVer(), "2.0.1");
  EXPECT_EQ(J().GetAppVersionCode(), "31");
  EXPECT_FALSE(J().IsMessageNotificationServiceOpen());
  EXPECT_EQ(J().GetFreeSpace(), "2048");
  EXPECT_EQ(J().GetStartTime(), 1700000000123);
  EXPECT_EQ(CountLogs("GetStartTime: 1700000000123"), 1);
  EXPECT_EQ(J().GetPackageName(), "com.zelkor.detective.vivo");
  J().ShowAlert("T", "M", "One", "Two");
  auto calls = java.Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().className, "com.zelkor.sdk.AppUtils");
  EXPECT_EQ(calls.back().method, "ShowAlert");
  EXPECT_EQ(calls.back().args, (std::vector<std::string>{"activity", "T", "M", "One", "Two"}));
}

TEST_F(JavaBridge, InternalPathIsAskedUntilTheFirstNonEmptyAnswer) {
  OnAndroid();
  auto& java = JavaLayer::Get();
  java.SetAnswer("GetInternalPath", std::string(""));
  EXPECT_EQ(J().GetInternalPath(), "");
  EXPECT_EQ(J().GetInternalPath(), "");
  java.SetAnswer("GetInternalPath", std::string("/data/x"));
  EXPECT_EQ(J().GetInternalPath(), "/data/x");
  java.SetAnswer("GetInternalPath", std::string("/elsewhere"));
  EXPECT_EQ(J().GetInternalPath(), "/data/x");
  EXPECT_EQ(java.CountCalls("GetInternalPath"), 3);
}

TEST_F(JavaBridge, EmptyPackageNameIsNotInstalledWithoutAJavaCall) {
  OnAndroid();
  JavaLayer::Get().SetAnswer("isAppInstalled", true);
  EXPECT_FALSE(J().isAppInstalled(""));
  EXPECT_EQ(JavaLayer::Get().CountCalls("isAppInstalled"), 0);
  EXPECT_TRUE(J().isAppInstalled("com.tencent.mm"));
}

TEST_F(JavaBridge, NativeAlertButtonComesBackAsAMessageToTheFacade) {
  OnAndroid();
  int one = 0, two = 0;
  Z_SDK::Tools::ShowNativeAlert(
      "存档异常", "请重启", "确定", "取消", [&] { ++one; }, [&] { ++two; });
  EXPECT_EQ(JavaLayer::Get().CountCalls("ShowAlert"), 1);
  EXPECT_TRUE(JavaLayer::SendMessage("Z_SDK", "AlertCallBack", "3"));
  EXPECT_EQ(one + two, 0);
  EXPECT_TRUE(JavaLayer::SendMessage("Z_SDK", "AlertCallBack", "1"));
  EXPECT_EQ(one, 1);
  EXPECT_EQ(two, 0);
}

TEST_F(JavaBridge, PackageNameFromJavaPicksTheChannel) {
  OnAndroid();
  JavaLayer::Get().SetAnswer("getPackageName", std::string("com.zelkor.detective.m4399"));
  // Without a channel name in the build settings the channel is Other.
  EXPECT_EQ(Z_SDK::Tools::ChannelName(), "Other");
}

TEST_F(JavaBridge, AnalyticsDeviceIdIsAskedOnceAndFallsBackToTheDeviceHash) {
  engine::Application::Facts().deviceUniqueIdentifier = "abc";
  EXPECT_EQ(TalkingDataGA::GetDeviceId(), "900150983cd24fb0d6963f7d28e17f72");
  TalkingDataGA::Reset();
  OnAndroid();
  JavaLayer::Get().SetAnswer("getDeviceId", std::string("td-1"));
  EXPECT_EQ(TalkingDataGA::GetDeviceId(), "td-1");
  JavaLayer::Get().SetAnswer("getDeviceId", std::string("td-2"));
  EXPECT_EQ(TalkingDataGA::GetDeviceId(), "td-1");
  EXPECT_EQ(JavaLayer::Get().CountCalls("getDeviceId"), 1);
  EXPECT_EQ(Z_SDK::Tools::GetTkID(), Z_SDK::Tools::md5("td-1"));
}

TEST_F(JavaBridge, FacadeIsOneComponentOnThePersistentObject) {
  ZSDK* a = ZSDK::Instance();
  ASSERT_TRUE(a);
  EXPECT_EQ(a, ZSDK::Instance());
  EXPECT_EQ(a->gameObject()->name(), "Z_SDK");
  EXPECT_TRUE(a->gameObject()->IsPersistent());
  rt().LoadScene();
  Frames(1);
  EXPECT_EQ(a, ZSDK::Instance());
}

}  // namespace
