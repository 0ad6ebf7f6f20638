/*
 * Derives the SDK layer's dates, day numbers and time texts from one reading, GetNowTimeStamp,
 * which adds the seconds since start to the base time of the GetServerTime class. For a local
 * calendar day, the code adds an offset to the Unix seconds first and then treats the sum as UTC,
 * so the date fields come out as local ones. The channel tests are exact comparisons against the
 * text of ChannelName. The duration formatters use plain integer arithmetic, and the only thing
 * stored here is the install day in PlayerPrefs.
 */
#include "core/sdk_tools_time.h"

#include <cstdlib>

#include <fmt/format.h>

#include "core/get_server_time.h"
#include "core/helpers/integer_text.h"
#include "core/sdk_tools_channel.h"
#include "engine/application.h"
#include "engine/player_prefs.h"

namespace Z_SDK::Tools {

namespace {
bool InList(const std::string& name, std::initializer_list<const char*> names) {
  for (auto* n : names)
    if (name == n) return true;
  return false;
}

DateTime UtcOf(int64_t unix) {
  return {DateTimeExtension::TiksUtc1970 + unix * DateTime::kTicksPerSecond, DateTimeKind::Utc};
}
}  // namespace

int64_t GetNowTimeStamp() {
  return ::Z_SDK::GetServerTime::NTPServerTime() + ::Z_SDK::GetServerTime::SecondsSinceStart();
}

int64_t GetServerTime() {
  return GetNowTimeStamp();
}

bool IsGetServerTime() {
  // On the channels of IsHardCore the answer is true without asking the clock, as || stops at the
  // first true operand.
  return IsHardCore() || ::Z_SDK::GetServerTime::IsGetServerTime();
}

bool IsHardCore() {
  return InList(ChannelName(), {"Honor", "Oppo", "Vivo", "HuaWei", "Xiaomi", "ByteMini", "WxMini",
                                "VivoMini", "QQMini", "HuaWeiMini"});
}

bool IsMiniGame() {
  return InList(ChannelName(),
                {"ByteMini", "WxMini", "VivoMini", "QQMini", "OppoMini", "HuaWeiMini"});
}

bool IsChinese() {
  using engine::SystemLanguage;
  auto l = engine::Application::systemLanguage();
  return l == SystemLanguage::Chinese || l == SystemLanguage::ChineseSimplified ||
         l == SystemLanguage::ChineseTraditional;
}

DateTime GetDateTime(int64_t timeStamp, bool toLocal) {
  if (auto dt = DateTimeExtension::ToDateTime(timeStamp, toLocal, false)) return *dt;
  return DateTime::FromDate(1970, 1, 1);
}

int64_t GetTimeStamp(const DateTime& dt) {
  return DateTimeExtension::ToTimestamp(dt, false);
}

int64_t GetAfterTime(int hour) {
  // The cast widens before the multiplication: 600000 hours is 2160000000 s, more than a 32-bit
  // int can hold.
  return GetNowTimeStamp() + static_cast<int64_t>(hour) * 3600;
}

// Gives one second past the coming midnight. At 22:00 on the 5th, AddDays(1).Date() is the 6th at
// 00:00 and the result stands for 00:00:01 on the 6th.
int64_t GetNow24TimeStamp(bool isUTC_Offset) {
  int64_t now = GetNowTimeStamp();
  if (isUTC_Offset) now += ::Z_SDK::GetServerTime::UTC_Offset();
  DateTime next = UtcOf(now).AddDays(1).Date();
  DateTime midnight{next.ticks, DateTimeKind::Unspecified};  // read as device-local
  return DateTimeExtension::ToTimestamp(midnight) + 1;
}

int GetNow24OverTimeStamp() {
  return static_cast<int>(GetNow24TimeStamp(true) - GetNowTimeStamp());
}

int64_t GetNextWeekMondayTime() {
  DateTime today = UtcOf(GetNowTimeStamp() + ::Z_SDK::GetServerTime::UTC_Offset());
  // Days to add, indexed by DayOfWeek. Wednesday (3) adds 5; Monday (1) adds 7, so a call on a
  // Monday gives the next one and not today.
  static constexpr int kAdd[7] = {1, 7, 6, 5, 4, 3, 2};  // Sunday first
  DateTime monday = today.AddDays(kAdd[today.DayOfWeek()]);
  auto parsed = DateTime::ParseDate(monday.ToString(DateTimeExtension::DateFormatString));
  return DateTimeExtension::ToTimestamp(parsed.value_or(monday.Date()));
}

int GetTotalDay(bool isLocal) {
  int64_t t = GetNowTimeStamp() + (isLocal ? ::Z_SDK::GetServerTime::UTC_Offset() : 0);
  // Whole days since 1970: 172800 s gives 2. llabs keeps the number positive for times before 1970
  // as well, so -86400 gives 1.
  return static_cast<int>(std::llabs(t / 86400));
}

int GetDayFormTimeStamp(int64_t timestamp) {
  return static_cast<int>(std::llabs(timestamp / 86400));
}

// The first call stores today's number and returns 0; later calls return the difference, so a
// stored 20000 read on day 20003 gives 3. Zero is reserved for "not stored yet".
int InstallDay() {
  int today = GetTotalDay(true);
  int stamped = engine::PlayerPrefs::GetInt("zelkInstallDay", 0);
  if (stamped != 0) return today - stamped;
  engine::PlayerPrefs::SetInt("zelkInstallDay", today);
  return 0;
}

std::string GetStringTime(int64_t offsetTime) {
  // The offset is the one saved in PlayerPrefs, not UTC_Offset(); while none is saved, the text
  // shows UTC.
  int64_t t = GetNowTimeStamp() + offsetTime + engine::PlayerPrefs::GetInt("utcOffset", 0);
  return UtcOf(t).ToString(DateTimeExtension::DateTimeFormatString);
}

std::string GetStringTime(const std::string& format) {
  int64_t t = GetNowTimeStamp() + engine::PlayerPrefs::GetInt("utcOffset", 0);
  return UtcOf(t).ToString(format);
}

int Str2Int(const std::string* str) {
  if (!str) return 0;
  return Zelkor::Core::ParseInteger<int32_t>(*str).value_or(0);
}

// Shows only the places that are needed: 45 gives "45", 75 gives "01:15" or "1:15", and 3725 gives
// "01:02:05" or "1:2:5", the padded form when isShow0 is set.
std::string FormatTime(int64_t time, bool isShow0) {
  int64_t h = time / 3600, m = time / 60 % 60, s = time % 60;
  if (time < 60) return isShow0 ? fmt::format("{:02}", time) : fmt::format("{}", time);
  if (time < 3600)
    return isShow0 ? fmt::format("{:02}:{:02}", time / 60, s) : fmt::format("{}:{}", time / 60, s);
  return isShow0 ? fmt::format("{:02}:{:02}:{:02}", h, m, s) : fmt::format("{}:{}:{}", h, m, s);
}

// Minutes and seconds have two digits here, while hours are not padded. Without isHMSFomart, 5
// gives "00:05" and 3605 gives "1:00:05"; with it, 5 gives "00:00:05".
std::string FormatTime1(int64_t value, bool isHMSFomart) {
  if (value <= 0) return isHMSFomart ? "00:00:00" : "00:00";
  int64_t h = value / 3600, m = value / 60 % 60, s = value % 60;
  std::string text;
  if (h > 0)
    text = std::to_string(h);
  else if (isHMSFomart)
    text = "00";
  if (m > 0) {
    if (!text.empty()) text += ":";
    text += fmt::format("{:02}", m);
  } else if (isHMSFomart) {
    text += ":00";
  } else if (!text.empty()) {
    // Whole hours: keep the minutes place so 3605 s reads 1:00:05.
    text += ":00";
  }
  if (s > 0) {
    // Empty text means there were neither hours nor minutes, so the minutes place is filled in
    // first.
    text += text.empty() ? "00:" : ":";
    text += fmt::format("{:02}", s);
  } else {
    text += text.empty() ? "00:00" : ":00";
  }
  return text;
}

}  // namespace Z_SDK::Tools
