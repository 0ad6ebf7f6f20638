/*
 * Pins how the time helpers turn an agreed now into midnights, Mondays, day numbers and date
 * texts, and how durations and integer texts are formatted or read. A test that depends on the
 * zone creates its ScopedTz first and, if it needs a now, calls TrustAt after that, because
 * TrustAt reads the zone's offset at that moment. Zones, durations and integer texts are tables
 * run through parameterised suites, and several failure paths are checked by counting log lines.
 */
#include <gtest/gtest.h>

#include "clock_fixture.h"
#include "core/date_time.h"
#include "core/sdk_tools_time.h"
#include "core/zelkor_tools_time.h"
#include "engine/player_prefs.h"

namespace {

using Z_SDK::GetServerTime;
namespace Tools = Z_SDK::Tools;

// A trusted now at a given instant, with the zone's whole-hour offset.
class DateHelpers : public clock_testing::ClockTest {
 protected:
  void TrustAt(int64_t unix) {
    clock().SetLocalUtcOffsetSeconds(engine::SystemLocalUtcOffsetSeconds());
    GetServerTime::DataStandardTime();
    GetServerTime::SetGetTime(unix);
  }
};

struct ZoneCase {
  const char* tz;
  int64_t now;
  // One second past the coming local midnight, so a midnight of 1700064000 is stored as
  // 1700064001.
  int64_t nextMidnightPlus1;  // GetNow24TimeStamp(true)
  int64_t nextMonday;         // GetNextWeekMondayTime()
  const char* stringTime;     // GetStringTime(0)
};

class ZoneHelpers : public DateHelpers, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(ZoneHelpers, MidnightMondayAndClockTextFollowTheZone) {
  const auto& c = GetParam();
  // TZ strings count westward, so "CST-8" is eight hours ahead of UTC and "EST5" five hours
  // behind.
  clock_testing::ScopedTz tz(c.tz);
  TrustAt(c.now);
  EXPECT_EQ(Tools::GetNow24TimeStamp(true), c.nextMidnightPlus1);
  // The same instant as a time left: in the first row it is 06:13:20 local, so 64000 seconds to
  // midnight plus the extra one give 64001.
  EXPECT_EQ(Tools::GetNow24OverTimeStamp(), c.nextMidnightPlus1 - c.now);
  EXPECT_EQ(Tools::GetNextWeekMondayTime(), c.nextMonday);
  // The typed zero picks the overload that takes seconds, as GetStringTime also accepts a format
  // text.
  EXPECT_EQ(Tools::GetStringTime(int64_t{0}), c.stringTime);
}

// 1700000000 is Tuesday 2023-11-14 22:13:20 UTC: Wednesday 06:13 at UTC+8,
// Tuesday 17:13 at UTC-5.
const ZoneCase kZones[] = {
    // UTC+8: next midnight is Thursday 2023-11-16 00:00 +08 = 1700064000.
    {"CST-8", 1700000000, 1700064000 + 1, 1700409600 /* Mon 2023-11-20 00:00 +08 */,
     "2023-11-15 06:13:20"},
    // UTC-5: next midnight is Wednesday 2023-11-15 00:00 -05 = 1700024400.
    {"EST5", 1700000000, 1700024400 + 1, 1700456400 /* Mon 2023-11-20 00:00 -05 */,
     "2023-11-14 17:13:20"},
    // A Monday at UTC+8 (2023-11-20 10:00 +08): the Monday a week later.
    {"CST-8", 1700445600, 1700496000 + 1, 1701014400 /* Mon 2023-11-27 +08 */,
     "2023-11-20 10:00:00"},
    // A Sunday at UTC-5 (2023-11-19 12:00 -05): the next day.
    {"EST5", 1700413200, 1700456400 + 1, 1700456400, "2023-11-19 12:00:00"},
};

INSTANTIATE_TEST_SUITE_P(Zones, ZoneHelpers, ::testing::ValuesIn(kZones));

TEST_F(DateHelpers, DayNumbersCountWholeDays) {
  clock_testing::ScopedTz tz("CST-8");
  TrustAt(1700000000);
  // Whole days since 1970: 19675 in UTC with 80000 seconds over. Adding the 28800 of UTC+8 passes
  // the next midnight, so the local count is 19676.
  EXPECT_EQ(Tools::GetTotalDay(false), 1700000000 / 86400);
  EXPECT_EQ(Tools::GetTotalDay(true), (1700000000 + 28800) / 86400);
  EXPECT_EQ(Tools::GetDayFormTimeStamp(86399), 0);
  EXPECT_EQ(Tools::GetDayFormTimeStamp(86400), 1);
  // The sign is dropped: a day before the epoch also counts as 1.
  EXPECT_EQ(Tools::GetDayFormTimeStamp(-86400), 1);
  // The argument is in hours.
  EXPECT_EQ(Tools::GetAfterTime(2), 1700000000 + 7200);
}

TEST_F(DateHelpers, StringTimeUsesTheStoredOffsetAndFormat) {
  clock_testing::ScopedTz tz("UTC0");
  TrustAt(1700000000);
  // The stored offset wins over the device zone, which is UTC here: 22:13:20 plus 3600 and the 60
  // asked for reads 23:14:20.
  engine::PlayerPrefs::SetInt("utcOffset", 3600);
  EXPECT_EQ(Tools::GetStringTime(int64_t{60}), "2023-11-14 23:14:20");
  EXPECT_EQ(Tools::GetStringTime(std::string("yyyy/MM/dd HH.mm")), "2023/11/14 23.13");
}

TEST_F(DateHelpers, ConversionsRoundTripAndRefuseTheOutOfRange) {
  clock_testing::ScopedTz tz("EST5");
  auto utc = DateTimeExtension::ToDateTime(1700000000, false);
  ASSERT_TRUE(utc);
  EXPECT_EQ(DateTimeExtension::To_yyyy_MM_dd_HH_mm_ss(*utc), "2023-11-14 22:13:20");
  auto local = DateTimeExtension::ToDateTime(1700000000, true);
  ASSERT_TRUE(local);
  EXPECT_EQ(DateTimeExtension::To_yyyy_MM_dd_HH_mm_ss(*local), "2023-11-14 17:13:20");
  // The local date finds its way back to the same instant without being told the zone, and the
  // flag on the next line asks for milliseconds.
  EXPECT_EQ(DateTimeExtension::ToTimestamp(*local), 1700000000);
  EXPECT_EQ(DateTimeExtension::ToTimestamp(*utc, true), 1700000000000);
  // An unspecified date counts as device-local.
  EXPECT_EQ(Tools::GetTimeStamp(Z_SDK::DateTime::FromDate(2023, 11, 15)), 1700024400);

  // Roughly 12,700 years after 1970, beyond what a date can hold; the refusal gives an empty
  // result and one error line.
  EXPECT_FALSE(DateTimeExtension::ToDateTime(int64_t{400000000000}, false));
  EXPECT_EQ(CountLogs(engine::LogType::Error, "时间戳转本地时间错误:400000000000"), 1);
  EXPECT_FALSE(DateTimeExtension::ToDateTime(std::string("12ab")));
  // The last flag reads the text as milliseconds, so 1700000000123 falls in second 20 of 22:13:20.
  EXPECT_EQ(DateTimeExtension::ToDateTime(std::string("1700000000123"), false, true)->Second(), 20);
  // Unlike ToDateTime, this helper falls back to the epoch instead of giving an empty result.
  auto fallback = Tools::GetDateTime(int64_t{-99999999999999}, false);
  EXPECT_EQ(DateTimeExtension::To_yyyy_MM_dd_HH_mm_ss(fallback), "1970-01-01 00:00:00");
}

TEST_F(DateHelpers, GameClockIsTheStoredBasePlusSecondsAndWarnsWhenFarFromNow) {
  clock_testing::ScopedTz tz("UTC0");
  TrustAt(1700000000);
  int64_t base = GetServerTime::NTPServerTime();
  // The callback captures base by reference, so lowering base later moves the game clock without
  // setting it again.
  Zelkor::SDK::Tools::SetServerTimeBase([&] { return base; });
  // Four seconds of game time in one frame move both the game clock and the agreed now.
  Frames(1, 4.0);
  EXPECT_EQ(Zelkor::SDK::Tools::Timestamp(), 1700000004);
  EXPECT_EQ(CountLogs("服务器时间异常"), 0);
  // The game clock now lags by 601 seconds, and the warning prints its value first and the agreed
  // now second.
  base -= 601;
  EXPECT_EQ(Zelkor::SDK::Tools::Timestamp(), 1700000004 - 601);
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "服务器时间异常:1699999403,1700000004"), 1);
  // The callback refers to a local variable, so it has to be cleared before the test returns.
  Zelkor::SDK::Tools::SetServerTimeBase(nullptr);
}

TEST_F(DateHelpers, OldHelperDateIsLocalEpochPlusSeconds) {
  clock_testing::ScopedTz tz("CST-8");
  auto dt = Zelkor::SDK::Tools::GetDateTime(3600);
  // The epoch is 08:00 at UTC+8, and 3600 seconds more make 09:00.
  EXPECT_EQ(dt.ToString("yyyy-MM-dd HH:mm:ss"), "1970-01-01 09:00:00");
}

struct DurationCase {
  int64_t seconds;
  // Leading units that are zero are left out, and the rest are padded: 5 is "05", 65 is "01:05".
  const char* formatShow0;
  const char* formatPlain;
  // Hours are always present but padded only when zero: 65 gives "00:01:05", 3725 gives "1:02:05".
  const char* hms;
  // Under an hour the hours are dropped, though minutes stay: 5 gives "00:05".
  const char* clock;
  const char* oldClock;
  // All three places are always there with two digits, so 3725 gives "01:02:05".
  const char* getTime;
};

class Durations : public ::testing::TestWithParam<DurationCase> {};

TEST_P(Durations, TextsReadAsOnScreen) {
  const auto& c = GetParam();
  EXPECT_EQ(Tools::FormatTime(c.seconds, true), c.formatShow0);
  EXPECT_EQ(Tools::FormatTime(c.seconds, false), c.formatPlain);
  EXPECT_EQ(Tools::FormatTime1(c.seconds, true), c.hms);
  EXPECT_EQ(Tools::FormatTime1(c.seconds, false), c.clock);
  EXPECT_EQ(Zelkor::SDK::Tools::FormatTime(c.seconds), c.oldClock);
  EXPECT_EQ(Zelkor::SDK::Tools::GetTime(static_cast<int>(c.seconds)), c.getTime);
}

const DurationCase kDurations[] = {
    {5, "05", "5", "00:00:05", "00:05", "00:05", "00:00:05"},
    {9, "09", "9", "00:00:09", "00:09", "00:09", "00:00:09"},
    {65, "01:05", "1:5", "00:01:05", "01:05", "01:05", "00:01:05"},
    {300, "05:00", "5:0", "00:05:00", "05:00", "05:00", "00:05:00"},
    {309, "05:09", "5:9", "00:05:09", "05:09", "05:09", "00:05:09"},
    {3725, "01:02:05", "1:2:5", "1:02:05", "1:02:05", "1:02:05", "01:02:05"},
    {3909, "01:05:09", "1:5:9", "1:05:09", "1:05:09", "1:05:09", "01:05:09"},
    // Whole hours keep their minutes place.
    {3600, "01:00:00", "1:0:0", "1:00:00", "1:00:00", "1:00:00", "01:00:00"},
    {3605, "01:00:05", "1:0:5", "1:00:05", "1:00:05", "1:00:05", "01:00:05"},
    // Days count into the hours.
    {90061, "25:01:01", "25:1:1", "25:01:01", "25:01:01", "25:01:01", "25:01:01"},
};

INSTANTIATE_TEST_SUITE_P(All, Durations, ::testing::ValuesIn(kDurations));

TEST(DurationTexts, NothingLeftReadsZero) {
  EXPECT_EQ(Tools::FormatTime1(0, true), "00:00:00");
  // A negative time left reads the same as none.
  EXPECT_EQ(Tools::FormatTime1(-5, false), "00:00");
  EXPECT_EQ(Zelkor::SDK::Tools::FormatTime(0), "00:00");
}

struct IntTextCase {
  const char* text;
  int value;
};

class IntTexts : public ::testing::TestWithParam<IntTextCase> {};

TEST_P(IntTexts, ReadAsA32BitIntegerOrZero) {
  const std::string text = GetParam().text;
  EXPECT_EQ(Tools::Str2Int(&text), GetParam().value) << '"' << text << '"';
}

// Signs and outer blanks are accepted, but anything else around or inside the digits makes the
// whole text 0, so "12abc" does not read as 12. The lowest value is written as a subtraction
// because 2147483648 does not fit an int literal.
const IntTextCase kIntTexts[] = {
    {"42", 42},
    {"-17", -17},
    {"+5", 5},
    {" 12\t", 12},
    {"007", 7},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    // Not a 32-bit integer: 0.
    {"2147483648", 0},
    {"99999999999", 0},
    {"12abc", 0},
    {"abc", 0},
    {"", 0},
    {"1.5", 0},
    {"1 2", 0},
    {"0x10", 0},
    {"-", 0},
    {"+-1", 0},
};

INSTANTIATE_TEST_SUITE_P(All, IntTexts, ::testing::ValuesIn(kIntTexts));

TEST(IntTextMissing, ReadsZero) {
  // The text is passed by pointer, so a missing one is allowed and reads like an unreadable one.
  EXPECT_EQ(Tools::Str2Int(nullptr), 0);
}

}  // namespace
