#pragma once
// The holiday calendar of the maker's web service and its daily cache, and
// the rule that decides a minor's day.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_record.h"

struct HolidayAndNotRestDay {
  // "yyyyMMdd": public holidays, and weekend days that are working days.
  std::vector<std::string> holiday;
  std::vector<std::string> notrestday;

  // The calendar in an answer; nothing for an empty or unreadable one.
  static std::optional<HolidayAndNotRestDay> Parse(const std::string& text);
  // In the permitted hour: may a minor play on this day? `weekday` counts
  // from Sunday = 0.
  bool AllowsPlay(const std::string& yyyyMMdd, int weekday) const;
};
ZK_JSON_RECORD(HolidayAndNotRestDay, holiday, notrestday)

struct LocalHolidayAndNotRestDay {
  // Trusted Unix seconds of the fetch, and the answer as it came.
  int64_t getTime = 0;
  std::string msg;

  static constexpr const char* kKey = "HolidayAndNotRestDay";
  // The stored cache, when it reads.
  static std::optional<LocalHolidayAndNotRestDay> Load();
  void Save() const;
};
ZK_JSON_RECORD(LocalHolidayAndNotRestDay, getTime, msg)
