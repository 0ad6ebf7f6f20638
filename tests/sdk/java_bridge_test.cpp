#include <gtest/gtest.h>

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

TEST_F(JavaBridge, OffAndroidEveryCallIsNeutralAndJavaIsNotTouched) {
  JavaLayer::Get().SetAnswer("getInternalFreeSpace", std::string("5"));
  EXPECT_EQ(J().GetFreeSpace(), "100");
  EXPECT_TRUE(J().IsMessageNotificationServiceOpen());
  EXPECT_EQ(J().GetStartTime(), 0);
  EXPECT_EQ(J().GetAppVer(), "");
  EXPECT_EQ(J().GetAppVersionCode(), "");
  EXPECT_EQ(J().GetPackageName(), "");
  EXPECT_EQ(J().GetUUID(), "");
  EXPECT_EQ(J().GetInternalPath(), "");
  EXPECT_EQ(J().GetPermisions(), "");
  EXPECT_FALSE(J().isAppInstalled("com.other"));
  J().ShowAlert("t", "m", "a", "b");
  J().ExitGame();
  EXPECT_TRUE(JavaLayer::Get().Calls().empty());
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
  Z_SDK::Tools::ShowNativeAlert("存档异常", "请重启", "确定", "取消", [&] { ++one; }, [&] { ++two; });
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
