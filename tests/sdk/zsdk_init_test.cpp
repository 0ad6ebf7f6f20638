/*
 * Checks what ZSDK::Init starts, that repeated calls add nothing, and when the start asks for the
 * time. The first fixture sets a base time, so its tests ask no time source. The second starts
 * without one and points the clock at loopback HTTP and NTP servers. The ad manager, event bus,
 * Java layer and user data are shared by the whole process, so both fixtures clear them before and
 * after each test. Delayed work happens only while frames are run.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/clock_fixture.h"
#include "core/events/event_center.h"
#include "core/get_server_time.h"
#include "core/sdk_tools_channel.h"
#include "core/sdk_tools_time.h"
#include "core/server_time_util.h"
#include "core/threading/loom.h"
#include "core/timing/time_mgr.h"
#include "core/user_data.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/runtime.h"
#include "platform/java_layer.h"
#include "sdk/ad_manager.h"
#include "sdk/android_java_class_mgr.h"
#include "sdk/zsdk.h"
#include "support/runtime_fixture.h"
#include "tools/standin-services/standin_http.h"
#include "tools/standin-services/standin_ntp.h"

namespace {

using platform::JavaLayer;

class ZsdkInit : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    JavaLayer::Get().Reset();
    AndroidJavaClassMgr::Instance().Reset();
    Z_SDK::Tools::ResetCaches();
    Z_SDK::EventCenter::Clear();
    Zelkor::Core::UserData::Forget();
    AdManager::ResetForTests();
    // A trusted time is known: the start asks no time source.
    Z_SDK::GetServerTime::set_NTPServerTime(1700000000);
  }
  void TearDown() override {
    RuntimeTest::TearDown();
    Z_SDK::GetServerTime::Shutdown();
    Z_SDK::EventCenter::Clear();
    Zelkor::Core::UserData::Forget();
    AdManager::ResetForTests();
    JavaLayer::Get().Reset();
    AndroidJavaClassMgr::Instance().Reset();
  }
  ZSDK& sdk() { return *ZSDK::Instance(); }
};

TEST_F(ZsdkInit, StartsTheSdkLayerOnceAndASecondCallChangesNothing) {
  // A value other than 60, so that the 60 checked below can only come from Init.
  engine::Application::Facts().targetFrameRate = -1;
  // The counter belongs to the whole process and may not be zero here, so only the difference is
  // checked.
  int starts = Z_SDK::Tools::StartCount();
  sdk().Init();
  EXPECT_TRUE(sdk().IsSdkInit);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::NeverSleep);
  EXPECT_TRUE(Z_SDK::Loom::initialized());
  EXPECT_TRUE(Zelkor::Core::TimeMgr::Exists());
  EXPECT_TRUE(AdManager::IsInit());
  EXPECT_EQ(Z_SDK::Tools::StartCount(), starts + 1);
  EXPECT_EQ(CountLogs("===渠道:"), 1);
  EXPECT_EQ(CountLogs("===版本:"), 1);

  // Changed between the two calls: if the second Init ran its body again, it would put 60 back.
  engine::Application::Facts().targetFrameRate = 30;
  sdk().Init();
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);
  EXPECT_EQ(Z_SDK::Tools::StartCount(), starts + 1);
  EXPECT_EQ(CountLogs("===渠道:"), 1);
  // A second listener would log each played ad twice.
  EXPECT_EQ(Z_SDK::EventCenter::Count("PlayVideoName"), 1u);
}

TEST_F(ZsdkInit, ASecondInitCreatesAndSchedulesNothingNew) {
  engine::Application::Facts().platform = engine::RuntimePlatform::Android;
  sdk().Init();
  // Taken after the first Init and compared by address later, which would reveal a manager that
  // was replaced by a new one.
  Zelkor::Core::TimeMgr* timers = Zelkor::Core::TimeMgr::Instance();
  Z_SDK::AdCtr* ads = AdManager::AdCtr();
  // Counts all game objects in the runtime, so an extra object of a kind not thought of here is
  // noticed too.
  auto countObjects = [] {
    int n = 0;
    engine::Runtime::Get().ForEachObject([&](engine::GameObject&) { ++n; });
    return n;
  };
  const int objects = countObjects();
  sdk().Init();
  sdk().Init();
  EXPECT_EQ(Zelkor::Core::TimeMgr::Instance(), timers);
  EXPECT_EQ(AdManager::AdCtr(), ads);
  EXPECT_EQ(countObjects(), objects);
  EXPECT_EQ(Z_SDK::EventCenter::Count("PlayInterstitialName"), 1u);
  // Sixty frames are one second, past the half-second delay of the crash handler. Three Init calls
  // have still scheduled it only once.
  Frames(60);
  EXPECT_EQ(JavaLayer::Get().CountCalls("InitSelfCrash"), 1);
}

TEST_F(ZsdkInit, TheCrashHandlerIsInstalledHalfASecondLater) {
  engine::Application::Facts().platform = engine::RuntimePlatform::Android;
  sdk().Init();
  Frames(24);  // 0.4 s
  EXPECT_EQ(JavaLayer::Get().CountCalls("InitSelfCrash"), 0);
  // Twelve more frames make 36, or 0.6 s, so the two checks enclose the half second.
  Frames(12);
  EXPECT_EQ(JavaLayer::Get().CountCalls("InitSelfCrash"), 1);
}

TEST_F(ZsdkInit, TheAdNetworkOfEachPlayedAdIsLogged) {
  // Init has to run first, because it adds the two listeners that write these lines.
  sdk().Init();
  Z_SDK::EventCenter::SendEvent(Z_SDK::EventCenterName::PlayVideoName, std::string("TopOn"));
  Z_SDK::EventCenter::SendEvent(Z_SDK::EventCenterName::PlayInterstitialName, std::string("TopOn"));
  EXPECT_EQ(CountLogs("ZSDK====播放激励 TopOn 广告"), 1);
  EXPECT_EQ(CountLogs("ZSDK====播放插页 TopOn 广告"), 1);
}

// The SDK's start as the boot runs it, with the clock's sources at loopback
// stand-ins: one HTTP time service and one NTP server that agree.
class ZsdkClockStart : public clock_testing::ClockTest {
 protected:
  static constexpr int64_t kT = 1700000000;
  void SetUp() override {
    ClockTest::SetUp();
    JavaLayer::Get().Reset();
    AndroidJavaClassMgr::Instance().Reset();
    Z_SDK::EventCenter::Clear();
    Zelkor::Core::UserData::Forget();
    AdManager::ResetForTests();
    ASSERT_TRUE(http_.Start());
    http_.AddTimeRoutes();
    http_.SetTime(kT);
    ASSERT_TRUE(ntp_.Start());
    // The servers are 30 seconds apart on purpose: answers need not be equal to count as agreeing.
    ntp_.SetTime(kT + 30);
    Z_SDK::TimeSources().httpEn.push_back({http_.Url("/time_json.php"), Z_SDK::TimeParser::Zelkor});
    Z_SDK::TimeSources().ntpEn.push_back({"127.0.0.1", ntp_.port()});
  }
  void TearDown() override {
    // The clock is shut down first, so that it is not still asking servers that are being stopped.
    Z_SDK::GetServerTime::Shutdown();
    http_.Stop();
    ntp_.Stop();
    Z_SDK::EventCenter::Clear();
    Zelkor::Core::UserData::Forget();
    AdManager::ResetForTests();
    JavaLayer::Get().Reset();
    AndroidJavaClassMgr::Instance().Reset();
    ClockTest::TearDown();
  }
  // Requests to either server, added up so that one number tells whether any source was asked.
  int Asked() { return http_.Hits("/time_json.php") + ntp_.Hits(); }

  standin::HttpStandin http_;
  standin::NtpStandin ntp_;
};

TEST_F(ZsdkClockStart, AStartWithoutABaseTimeAsksTheSourcesUntilTheyAgree) {
  using Z_SDK::GetServerTime;
  ASSERT_EQ(GetServerTime::NTPServerTime(), 0);
  ZSDK::Instance()->Init();
  // Started at once on the device's time, untrusted.
  EXPECT_GT(GetServerTime::NTPServerTime(), 0);
  EXPECT_FALSE(GetServerTime::IsGetServerTime());
  ASSERT_TRUE(PumpUntil([] { return GetServerTime::IsGetServerTime(); }));
  const int64_t now = Z_SDK::Tools::GetNowTimeStamp();
  // The accepted time may be that of either server, so both values are right.
  EXPECT_TRUE(now == kT || now == kT + 30) << now;
  // One entry for each server: a single answer was not enough to trust the time.
  EXPECT_EQ(Z_SDK::ServerTimeUtil::timeDic().size(), 2u);
}

TEST_F(ZsdkClockStart, AStartWithABaseTimeAsksNoSource) {
  using Z_SDK::GetServerTime;
  // Any base time other than zero keeps the start from asking, even one that lies 5000 seconds
  // behind the servers.
  GetServerTime::set_NTPServerTime(kT - 5000);
  ZSDK::Instance()->Init();
  // Here the wait is meant to run out: a full second of frames passes without one request.
  EXPECT_FALSE(PumpUntil([&] { return Asked() > 0; }, 1.0));
  EXPECT_EQ(GetServerTime::NTPServerTime(), kT - 5000);
  // A base time that was set by hand is used but does not count as fetched from a server.
  EXPECT_FALSE(GetServerTime::IsGetServerTime());
}

}  // namespace
