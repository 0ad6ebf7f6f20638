#pragma once
// Date-time values as the SDK layer uses them: 100-nanosecond ticks from
// 0001-01-01 with a kind (UTC, device-local or unspecified). Device-local
// means the C library's current zone rules (TZ aware).
#include <cstdint>
#include <optional>
#include <string>

namespace Z_SDK {

enum class DateTimeKind { Unspecified, Utc, Local };

struct DateTime {
  static constexpr int64_t kTicksPerSecond = 10000000;
  static constexpr int64_t kTicksPerDay = 86400 * kTicksPerSecond;
  static constexpr int64_t kMaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999

  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  static DateTime FromDate(int year, int month, int day,
                           DateTimeKind kind = DateTimeKind::Unspecified);
  // A calendar value from a text "yyyy-MM-dd" (midnight, unspecified).
  static std::optional<DateTime> ParseDate(const std::string& text);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  // 0 Sunday ... 6 Saturday.
  int DayOfWeek() const;
  DateTime Date() const { return {ticks - ticks % kTicksPerDay, kind}; }
  DateTime AddDays(int64_t days) const { return {ticks + days * kTicksPerDay, kind}; }
  DateTime AddSeconds(int64_t seconds) const { return {ticks + seconds * kTicksPerSecond, kind}; }

  // Unspecified values count as device-local.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // .NET-style custom format: yyyy yy MM M dd d HH H mm m ss s; other
  // characters are copied.
  std::string ToString(const std::string& format) const;

  bool operator==(const DateTime&) const = default;
};

// The device's offset from UTC at a Unix time, in seconds.
int LocalOffsetAt(int64_t unixSeconds);

}  // namespace Z_SDK

// Conversions between date-times and Unix times.
namespace DateTimeExtension {

constexpr int64_t TiksUtc1970 = 621355968000000000;
inline constexpr const char* DateTimeFormatString = "yyyy-MM-dd HH:mm:ss";
inline constexpr const char* DateHmFormatString = "yyyy-MM-dd HH:mm";
inline constexpr const char* DateFormatString = "yyyy-MM-dd";

int64_t ToTimestamp(const Z_SDK::DateTime& dt, bool millisecond = false);
// No value (and the error log) for a time out of the date range.
std::optional<Z_SDK::DateTime> ToDateTime(int64_t timestamp, bool localTime = false,
                                          bool millisecond = false);
std::optional<Z_SDK::DateTime> ToDateTime(const std::string& timestamp, bool localTime = false,
                                          bool millisecond = false);
std::string To_yyyy_MM_dd_HH_mm_ss(const Z_SDK::DateTime& dt);

}  // namespace DateTimeExtension
