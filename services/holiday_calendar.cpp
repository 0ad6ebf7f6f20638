/*
 * Turns calendar JSON into two lists of days, and keeps a fetched answer in the player
 * preferences. Both records are read through one helper that gives nothing instead of throwing.
 */
#include "services/holiday_calendar.h"

#include <algorithm>

#include "core/json/json_util.h"
#include "engine/player_prefs.h"

namespace {
template <class T>
std::optional<T> Read(const std::string& text) {
  if (text.empty()) return std::nullopt;
  // The false turns parse exceptions off, so malformed text comes back as a discarded value. get
  // can still throw on a missing or wrongly typed field, hence the catch.
  auto json = Zelkor::Core::Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  try {
    return json.get<T>();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}
bool Contains(const std::vector<std::string>& days, const std::string& day) {
  return std::find(days.begin(), days.end(), day) != days.end();
}
}  // namespace

std::optional<HolidayAndNotRestDay> HolidayAndNotRestDay::Parse(const std::string& text) {
  return Read<HolidayAndNotRestDay>(text);
}

bool HolidayAndNotRestDay::AllowsPlay(const std::string& yyyyMMdd, int weekday) const {
  if (Contains(holiday, yyyyMMdd)) return true;
  // Friday (5) counts as weekend along with Saturday and Sunday. A date in both lists is allowed,
  // since holiday is tested first.
  const bool weekend = weekday == 5 || weekday == 6 || weekday == 0;
  return weekend && !Contains(notrestday, yyyyMMdd);
}

std::optional<LocalHolidayAndNotRestDay> LocalHolidayAndNotRestDay::Load() {
  return Read<LocalHolidayAndNotRestDay>(engine::PlayerPrefs::GetString(kKey, ""));
}

void LocalHolidayAndNotRestDay::Save() const {
  engine::PlayerPrefs::SetString(kKey, Zelkor::Core::JsonUtil::ToJson(*this));
  engine::PlayerPrefs::Save();
}
