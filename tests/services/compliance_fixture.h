#pragma once
// A fresh runtime with the compliance flow, its overlay, the clock and the
// SDK statics at their start, the local zone of the players the rules are
// for, and a loopback stand-in of the maker's compliance services.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "core/get_server_time.h"
#include "core/sdk_tools_channel.h"
#include "core/user_data.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "sdk/sdk_statics_reset.h"
#include "services/authentication_flow.h"
#include "services/authentication_root.h"
#include "services/service_hosts.h"
#include "support/runtime_fixture.h"
#include "tools/standin-services/standin_compliance.h"
#include "tools/standin-services/standin_http.h"

namespace compliance_testing {

// Identity numbers that pass the checks: an adult's, and a child's.
inline constexpr const char* kAdultId = "110101199003017739";
inline constexpr const char* kMinorId = "110101201506150013";

class ComplianceTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    const char* tz = std::getenv("TZ");
    saved_tz_ = tz ? std::make_unique<std::string>(tz) : nullptr;
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    ResetAll();
  }
  void TearDown() override {
    http_.reset();
    ResetAll();
    RuntimeTest::TearDown();
    if (saved_tz_)
      setenv("TZ", saved_tz_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  static void ResetAll() {
    Authentication_Flow::ResetForTests();
    Z_SDK::GetServerTime::Shutdown();
    Z_SDK::Tools::ResetCaches();
    Z_SDK::Tools::channelID = Z_SDK::ChannelID::None;
    Z_SDK::Tools::editor_channelID = Z_SDK::ChannelID::None;
    Z_SDK::Tools::dev = false;
    ResetSdkStaticsForTests();
    Zelkor::Core::UserData::Forget();
    ComplianceServiceHosts() = {};
  }

  // The stand-in, started on first use, with every compliance host on it.
  standin::HttpStandin& http() {
    if (!http_) {
      http_ = std::make_unique<Served>();
      EXPECT_TRUE(http_->http.Start());
      const std::string base = http_->http.Url("");
      ComplianceServiceHosts() = {base, base, base, base};
    }
    return http_->http;
  }
  standin::ComplianceStandin& services() {
    http();
    return http_->compliance;
  }

  // A trusted clock at this local (Asia/Shanghai) time.
  static void TrustedAt(int year, int month, int day, int hour, int minute) {
    Z_SDK::GetServerTime::set_NTPServerTime(LocalUnix(year, month, day, hour, minute));
    Z_SDK::GetServerTime::set_IsGetServerTime(true);
  }
  static int64_t LocalUnix(int year, int month, int day, int hour, int minute) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tm));
  }

  // Steps frames, with real time for the loopback answers, until `done`.
  bool Until(const std::function<bool()>& done, double seconds = 10) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // Whether the overlay's mask is up and the overlay shown.
  static bool MaskShown() {
    AuthenticationRoot* root = Authentication_Flow::Root();
    return root && root->maskBg && root->maskBg->gameObject()->activeSelf();
  }
  static bool OverlayShown() {
    AuthenticationRoot* root = Authentication_Flow::Root();
    return root && root->m_root && root->m_root->activeSelf();
  }

 private:
  struct Served {
    standin::HttpStandin http;
    standin::ComplianceStandin compliance{http};
    // No answer may run into a proxy that is gone.
    ~Served() { http.Stop(); }
  };
  std::unique_ptr<Served> http_;
  std::unique_ptr<std::string> saved_tz_;
};

}  // namespace compliance_testing
