#pragma once
// The ad layer on a fresh runtime: the ad SDK's stand-in, the facade, the
// weighted choice and the TopOn adapter back at their start, a trusted time
// known.
#include <string>
#include <thread>

#include "core/get_server_time.h"
#include "core/threading/loom.h"
#include "platform/ad_sdk.h"
#include "sdk/ad_manager.h"
#include "sdk/top_on_ad.h"
#include "sdk_fixture.h"

namespace sdk_test {

class AdTest : public SdkTest {
 protected:
  static constexpr int64_t kStartTime = 1700000000;

  void SetUp() override {
    SdkTest::SetUp();
    ResetAds();
    Z_SDK::GetServerTime::set_NTPServerTime(kStartTime);
  }
  void TearDown() override {
    ResetAds();
    Z_SDK::GetServerTime::Shutdown();
    SdkTest::TearDown();
  }
  static void ResetAds() {
    platform::AdSdk::Get().Reset();
    AdManager::ResetForTests();
    AdManager::OnAdClose = nullptr;
  }

  // As the game does it: TopOn registered before the first scene (which
  // makes the facade), the SDK layer's start making the main-thread
  // dispatcher and then starting the ads, then time for both placements to
  // load.
  void StartAds() {
    TopOnRegister::Register();
    Z_SDK::Loom::Initialize();
    AdManager::Create();
    Seconds(2.5);
  }
  void Seconds(double s) { rt().StepSeconds(s, 1.0 / 60.0); }
  // Everything the SDK's thread raised so far, then one frame.
  void Deliver() {
    sdk().WaitIdle();
    Frames(1);
  }
  platform::AdSdk& sdk() { return platform::AdSdk::Get(); }
  // The shipped placements.
  static constexpr const char* kRewarded = "b62b0140c5a9e1";
  static constexpr const char* kInterstitial = "b62b0140e32f5c";
  static constexpr const char* kBanner = "b62b01412f7d03";
};

}  // namespace sdk_test
