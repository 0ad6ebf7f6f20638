#pragma once
// Where time comes from. Production reads the system; tests and the script
// driver use ManualClock and step frames exactly.
#include <cstdint>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Real seconds since the program started.
  virtual double RealtimeSinceStartup() const = 0;
  // The device's UTC time in milliseconds since 1970.
  virtual int64_t UtcNowMilliseconds() const = 0;
  // Seconds east of UTC of the device's local zone.
  virtual int LocalUtcOffsetSeconds() const = 0;
  // Called once per stepped frame with its unscaled duration.
  virtual void OnFrame(double /*dt*/) {}
};

class SystemClock final : public Clock {
 public:
  SystemClock();
  double RealtimeSinceStartup() const override;
  int64_t UtcNowMilliseconds() const override;
  int LocalUtcOffsetSeconds() const override;

 private:
  int64_t start_ns_;
};

// Real time advances only with the frames stepped (or when set); device UTC
// runs along with it from a settable base.
class ManualClock final : public Clock {
 public:
  ManualClock();
  double RealtimeSinceStartup() const override { return realtime_; }
  int64_t UtcNowMilliseconds() const override;
  int LocalUtcOffsetSeconds() const override { return offset_; }
  void OnFrame(double dt) override { realtime_ += dt; }

  void Advance(double seconds) { realtime_ += seconds; }
  void SetRealtime(double seconds) { realtime_ = seconds; }
  // Device UTC now, from which it runs on with real time.
  void SetUtcMilliseconds(int64_t utc_ms);
  void SetUtcSeconds(int64_t utc_s) { SetUtcMilliseconds(utc_s * 1000); }
  void SetLocalUtcOffsetSeconds(int offset) { offset_ = offset; }

 private:
  double realtime_ = 0;
  int64_t utc_base_ms_;
  double utc_base_realtime_ = 0;
  int offset_;
};

// The local zone's offset from the C library (TZ aware).
int SystemLocalUtcOffsetSeconds();

}  // namespace engine
