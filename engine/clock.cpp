/*
 * Supplies real time, UTC and the local offset, either from the system or from a clock moved by
 * hand. SystemClock measures elapsed time on the steady clock, so setting the device's time does
 * not disturb it. ManualClock derives UTC from its own realtime.
 */
#include "engine/clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
int64_t steady_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
int64_t system_utc_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}
}  // namespace

int SystemLocalUtcOffsetSeconds() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff);
}

SystemClock::SystemClock() : start_ns_(steady_ns()) {}

double SystemClock::RealtimeSinceStartup() const { return (steady_ns() - start_ns_) / 1e9; }

int64_t SystemClock::UtcNowMilliseconds() const { return system_utc_ms(); }

int SystemClock::LocalUtcOffsetSeconds() const { return SystemLocalUtcOffsetSeconds(); }

ManualClock::ManualClock() : utc_base_ms_(system_utc_ms()), offset_(SystemLocalUtcOffsetSeconds()) {}

int64_t ManualClock::UtcNowMilliseconds() const {
  // With a base of 5000 ms set at realtime 10, realtime 12.5 gives 7500.
  return utc_base_ms_ + static_cast<int64_t>((realtime_ - utc_base_realtime_) * 1000.0);
}

void ManualClock::SetUtcMilliseconds(int64_t utc_ms) {
  utc_base_ms_ = utc_ms;
  // Without this, time that passed before the call would be added to the new base.
  utc_base_realtime_ = realtime_;
}

}  // namespace engine
