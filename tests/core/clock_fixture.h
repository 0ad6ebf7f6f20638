#pragma once
// A runtime test whose clock sources are only the loopback ones a test adds,
// with the clock's state forgotten before and after.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "core/get_server_time.h"
#include "core/time_sources.h"
#include "core/sdk_tools_channel.h"
#include "core/build_setting.h"
#include "engine/application.h"
#include "support/runtime_fixture.h"

namespace clock_testing {

class ClockTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Z_SDK::GetServerTime::Shutdown();
    Z_SDK::TimeSources() = Quiet();
    Z_SDK::Tools::ResetCaches();
    Zelkor::Core::BuildSetting::ReLoad();
  }
  void TearDown() override {
    Z_SDK::GetServerTime::Shutdown();
    Z_SDK::TimeSources() = Quiet();
    Z_SDK::Tools::ResetCaches();
    RuntimeTest::TearDown();
  }
  // No source at all, short time-outs.
  static Z_SDK::TimeSourceSettings Quiet() {
    Z_SDK::TimeSourceSettings s;
    s.parserHosts.clear();
    s.httpTimeoutMs = 3000;
    s.ntpReceiveTimeoutMs = 500;
    return s;
  }
  // Steps frames with real pauses until `done` or the deadline. The frames
  // take no game time by default, so now reads exactly the agreed time.
  bool PumpUntil(const std::function<bool()>& done, double seconds = 5.0, double dt = 0.0) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      Frames(1, dt);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
};

// Sets TZ for the scope and puts the old one back.
class ScopedTz {
 public:
  explicit ScopedTz(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ScopedTz() {
    if (old_) setenv("TZ", old_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

}  // namespace clock_testing
