/*
 * Converts between tick counts, calendar dates, local time and Unix timestamps. Ticks are 100 ns
 * steps from 0001-01-01, and the calendar getters derive their fields from them on demand through
 * CivilOf and SecondOfDay. Parsing and FromDate go the other way through DaysFromCivil. The kind
 * decides whether a conversion shifts the ticks, and the timestamp functions pass through UTC.
 */
#include "core/date_time.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <fmt/format.h>

#include "engine/debug.h"

namespace Z_SDK {

namespace {

// Days from 0001-01-01, where ticks start, to 1970-01-01, where the civil-date helpers start.
constexpr int64_t kDaysTo1970 = 719162;

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // January and February count as the end of the previous year, which puts the leap day last and
  // keeps the month formula regular.
  y -= m <= 2;
  // Eras are 400-year cycles of 146097 days; the adjustment makes the division round down for
  // negative years.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Days since 1 March: 1 March gives 0 and 1 January gives 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 1970-01-01 is year 369 of era 4, so 4 * 146097 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
  int64_t y;
  unsigned m, d;
};

// The inverse of DaysFromCivil, using the same years that start in March.
Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365, so the last day of a leap year does not spill
  // into the next.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  // Month indexes 10 and 11 are January and February, which belong to the next calendar year,
  // hence the addition below.
  const unsigned m = mp + (mp < 10 ? 3 : -9);
  return {y + (m <= 2), m, d};
}

// Rounds down where plain division rounds towards zero: -5 by 10 gives -1, which matters before
// 1970.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

Civil CivilOf(int64_t ticks) { return CivilFromDays(ticks / DateTime::kTicksPerDay - kDaysTo1970); }

int64_t SecondOfDay(int64_t ticks) { return (ticks % DateTime::kTicksPerDay) / DateTime::kTicksPerSecond; }

}  // namespace

int LocalOffsetAt(int64_t unixSeconds) {
  time_t t = static_cast<time_t>(unixSeconds);
  tm local{};
  // A failed lookup counts as no offset, so the time is then treated as UTC.
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff);
}

DateTime DateTime::FromDate(int year, int month, int day, DateTimeKind kind) {
  return {(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
           kDaysTo1970) *
              kTicksPerDay,
          kind};
}

std::optional<DateTime> DateTime::ParseDate(const std::string& text) {
  int y = 0, m = 0, d = 0;
  char tail = 0;
  // The extra %c catches trailing text: "2024-01-05x" fills four fields and is refused, while
  // "2024-1-5" fills three and passes.
  if (std::sscanf(text.c_str(), "%d-%d-%d%c", &y, &m, &d, &tail) != 3) return std::nullopt;
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
  DateTime dt = FromDate(y, m, d);
  // FromDate rolls such a date over to 2023-03-02, whose day 2 differs from the 30 given.
  if (dt.Day() != d) return std::nullopt;  // 2023-02-30 and the like
  return dt;
}

int DateTime::Year() const { return static_cast<int>(CivilOf(ticks).y); }
int DateTime::Month() const { return static_cast<int>(CivilOf(ticks).m); }
int DateTime::Day() const { return static_cast<int>(CivilOf(ticks).d); }
int DateTime::Hour() const { return static_cast<int>(SecondOfDay(ticks) / 3600); }
int DateTime::Minute() const { return static_cast<int>(SecondOfDay(ticks) / 60 % 60); }
int DateTime::Second() const { return static_cast<int>(SecondOfDay(ticks) % 60); }
// Sunday is 0; 1970-01-01 gives (719162 + 1) % 7 = 4, a Thursday.
int DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<int>((ticks / kTicksPerDay + 1) % 7);
}

DateTime DateTime::ToLocalTime() const {
  if (kind == DateTimeKind::Local) return *this;
  // The offset is looked up for this very moment, so daylight saving follows the date and not
  // today's setting.
  int64_t unix = FloorDiv(ticks - DateTimeExtension::TiksUtc1970, kTicksPerSecond);
  return {ticks + static_cast<int64_t>(LocalOffsetAt(unix)) * kTicksPerSecond, DateTimeKind::Local};
}

DateTime DateTime::ToUniversalTime() const {
  // Any kind other than Utc is read as local wall time.
  if (kind == DateTimeKind::Utc) return *this;
  Civil c = CivilOf(ticks);
  int64_t sod = SecondOfDay(ticks);
  tm wall{};
  wall.tm_year = static_cast<int>(c.y - 1900);
  wall.tm_mon = static_cast<int>(c.m) - 1;
  wall.tm_mday = static_cast<int>(c.d);
  wall.tm_hour = static_cast<int>(sod / 3600);
  wall.tm_min = static_cast<int>(sod / 60 % 60);
  wall.tm_sec = static_cast<int>(sod % 60);
  // -1 lets mktime work out whether daylight saving applied.
  wall.tm_isdst = -1;
  time_t unix = mktime(&wall);
  // `tm` holds whole seconds only, so the remainder is kept aside and added back.
  int64_t frac = ticks % kTicksPerSecond;
  return {DateTimeExtension::TiksUtc1970 + static_cast<int64_t>(unix) * kTicksPerSecond + frac,
          DateTimeKind::Utc};
}

std::string DateTime::ToString(const std::string& format) const {
  std::string out;
  size_t i = 0;
  auto run = [&](char c) {
    size_t n = 0;
    while (i + n < format.size() && format[i + n] == c) ++n;
    return n;
  };
  while (i < format.size()) {
    char c = format[i];
    // A run of equal letters forms one field, so its length picks the padding: for March "M" gives
    // "3" and "MM" gives "03".
    size_t n = run(c);
    switch (c) {
      case 'y':
        out += n >= 4 ? fmt::format("{:04}", Year()) : fmt::format("{:02}", Year() % 100);
        break;
      case 'M': out += n >= 2 ? fmt::format("{:02}", Month()) : fmt::format("{}", Month()); break;
      case 'd': out += n >= 2 ? fmt::format("{:02}", Day()) : fmt::format("{}", Day()); break;
      case 'H': out += n >= 2 ? fmt::format("{:02}", Hour()) : fmt::format("{}", Hour()); break;
      case 'm': out += n >= 2 ? fmt::format("{:02}", Minute()) : fmt::format("{}", Minute()); break;
      case 's': out += n >= 2 ? fmt::format("{:02}", Second()) : fmt::format("{}", Second()); break;
      // Other characters are copied as they stand, the whole run at once.
      default: out.append(n, c); break;
    }
    i += n;
  }
  return out;
}

}  // namespace Z_SDK

namespace DateTimeExtension {

int64_t ToTimestamp(const Z_SDK::DateTime& dt, bool millisecond) {
  int64_t span = dt.ToUniversalTime().ticks - TiksUtc1970;
  // Division drops the fraction towards zero, so 1.5 seconds before 1970 gives -1.
  return span / (millisecond ? 10000 : 10000000);
}

std::optional<Z_SDK::DateTime> ToDateTime(int64_t timestamp, bool localTime, bool millisecond) {
  // 128 bits hold any 64-bit timestamp times the factor, so the range check runs before anything
  // can overflow.
  __int128 ticks = static_cast<__int128>(TiksUtc1970) +
                   static_cast<__int128>(timestamp) * (millisecond ? 10000 : 10000000);
  if (ticks < 0 || ticks > Z_SDK::DateTime::kMaxTicks) {
    engine::Debug::LogError(fmt::format("时间戳转本地时间错误:{0}", timestamp));
    return std::nullopt;
  }
  Z_SDK::DateTime dt{static_cast<int64_t>(ticks), Z_SDK::DateTimeKind::Utc};
  if (localTime) {
    dt = dt.ToLocalTime();
    // Checked again because the offset can push a moment near either end out of range.
    if (dt.ticks < 0 || dt.ticks > Z_SDK::DateTime::kMaxTicks) {
      engine::Debug::LogError(fmt::format("时间戳转本地时间错误:{0}", timestamp));
      return std::nullopt;
    }
  }
  return dt;
}

std::optional<Z_SDK::DateTime> ToDateTime(const std::string& timestamp, bool localTime,
                                          bool millisecond) {
  if (timestamp.empty()) return std::nullopt;
  size_t i = 0;
  if (timestamp[0] == '-' || timestamp[0] == '+') i = 1;
  // A sign alone is not a number.
  if (i == timestamp.size()) return std::nullopt;
  for (size_t k = i; k < timestamp.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(timestamp[k]))) return std::nullopt;
  // strtoll sets errno only on failure, so an old ERANGE would otherwise reject a good number.
  errno = 0;
  long long v = std::strtoll(timestamp.c_str(), nullptr, 10);
  if (errno == ERANGE) return std::nullopt;
  return ToDateTime(static_cast<int64_t>(v), localTime, millisecond);
}

std::string To_yyyy_MM_dd_HH_mm_ss(const Z_SDK::DateTime& dt) {
  return dt.ToString(DateTimeFormatString);
}

}  // namespace DateTimeExtension
