#pragma once
// The trusted server clock. It starts on the device's UTC time; once the
// network is reachable it asks every HTTP and NTP source on a worker of its
// own, and the first two sources that agree fix the trusted time.
#include <atomic>
#include <cstdint>

#include "engine/routine.h"

namespace Z_SDK {

class GetServerTime {
 public:
  // The base of now: now = NTPServerTime + whole seconds since start.
  static int64_t NTPServerTime();
  static void set_NTPServerTime(int64_t value);
  static bool IsGetServerTime();
  static void set_IsGetServerTime(bool value);
  static int UTC_Offset();
  static void set_UTC_Offset(int value);
  static constexpr int CST_Offset = 28800;

  // Starts the clock once.
  static void DataStandardTime();
  static bool HaveNetWork();
  // The device's UTC time in whole seconds (halves to even).
  static int64_t LocalTime();
  static void StartRoutineHttpTime();
  static engine::Routine IEGetHttpTime();
  static void GetHttpTime();
  static void GetNtpTime();
  // Accepts a trusted time; the first acceptance wins.
  static void SetGetTime(int64_t serverTime);
  static void SetServerTimeOk();

  // Whole seconds since start; safe on any thread (workers read the value
  // the main thread last published).
  static int64_t SecondsSinceStart();
  // Stops every source and forgets the clock's state, as before the start.
  static void Shutdown();
};

}  // namespace Z_SDK
