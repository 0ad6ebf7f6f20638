/*
 * Tests how separate time reports become one accepted server time, calling AddTime and SetGetTime
 * directly so that no network is involved. Each source is recorded once; as soon as two records
 * lie less than 100 seconds apart, the earlier reported one becomes the time, and later reports
 * are ignored. GetNowTimeStamp then runs on from it with the test clock, whereas before that it
 * runs on the device time read by DataStandardTime. Further tests cover the install day and the
 * UTC offset, both kept in preferences.
 */
#include <gtest/gtest.h>

#include "clock_fixture.h"
#include "core/server_time_util.h"
#include "core/sdk_tools_time.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "support/temp_dir.h"

namespace {

using Z_SDK::GetServerTime;
using Z_SDK::ServerTimeUtil;

class Agreement : public clock_testing::ClockTest {};

TEST_F(Agreement, TwoSources99SecondsApartAgreeOnTheFirstOnesTime) {
  ServerTimeUtil::AddTime("a", 1700000000);
  EXPECT_FALSE(GetServerTime::IsGetServerTime());
  ServerTimeUtil::AddTime("b", 1700000099);
  ASSERT_TRUE(GetServerTime::IsGetServerTime());
  EXPECT_EQ(Z_SDK::Tools::GetNowTimeStamp(), 1700000000);
}

TEST_F(Agreement, HundredSecondsApartDoNotAgree) {
  ServerTimeUtil::AddTime("a", 1700000000);
  // The limit is exclusive: a and b differ by exactly 100, as do a and c, and b and c by 200, so
  // no pair agrees.
  ServerTimeUtil::AddTime("b", 1700000100);
  ServerTimeUtil::AddTime("c", 1699999900);
  EXPECT_FALSE(GetServerTime::IsGetServerTime());
  // A later source close to one of them settles it.
  ServerTimeUtil::AddTime("d", 1700000150);
  // "d" is 150 from a, 250 from c and only 50 from b. It settles the matter with b, and b's time
  // is taken because b reported first.
  ASSERT_TRUE(GetServerTime::IsGetServerTime());
  EXPECT_EQ(Z_SDK::Tools::GetNowTimeStamp(), 1700000100);
}

TEST_F(Agreement, ASourceThatReportsTwiceCountsOnceWithItsFirstTime) {
  ServerTimeUtil::AddTime("a", 1700000000);
  ServerTimeUtil::AddTime("a", 1700000000);
  // A different time under a known key is dropped, so a source can neither agree with itself nor
  // correct its record.
  ServerTimeUtil::AddTime("a", 1700000050);
  EXPECT_FALSE(GetServerTime::IsGetServerTime());
  ASSERT_EQ(ServerTimeUtil::timeDic().size(), 1u);
  EXPECT_EQ(ServerTimeUtil::timeDic()[0].second, 1700000000);
}

TEST_F(Agreement, ReportsAfterAgreementAreIgnored) {
  ServerTimeUtil::AddTime("a", 1700000000);
  ServerTimeUtil::AddTime("b", 1700000001);
  // "c" and "d" lie one second apart and would agree with each other, but the time is already
  // fixed by then and neither is recorded.
  ServerTimeUtil::AddTime("c", 1800000000);
  ServerTimeUtil::AddTime("d", 1800000001);
  EXPECT_EQ(ServerTimeUtil::timeDic().size(), 2u);
  EXPECT_EQ(Z_SDK::Tools::GetNowTimeStamp(), 1700000000);
}

TEST_F(Agreement, FirstAcceptanceWins) {
  GetServerTime::SetGetTime(1700000000);
  GetServerTime::SetGetTime(1800000000);
  EXPECT_EQ(Z_SDK::Tools::GetNowTimeStamp(), 1700000000);
}

TEST_F(Agreement, NowDoesNotRunAheadByTheSecondsBeforeAgreement) {
  clock().SetUtcSeconds(1600000000);
  GetServerTime::DataStandardTime();
  Frames(1, 12.5);  // 12 whole seconds pass before the sources agree
  EXPECT_EQ(Z_SDK::Tools::GetNowTimeStamp(), GetServerTime::NTPServerTime() + 12);
  GetServerTime::SetGetTime(1700000000);
  // The elapsed seconds are counted anew from the moment of acceptance. Carrying the earlier 12
  // over would give 1700000012.
  EXPECT_EQ(Z_SDK::Tools::GetNowTimeStamp(), 1700000000);
  Frames(1, 5.0);
  EXPECT_EQ(Z_SDK::Tools::GetNowTimeStamp(), 1700000005);
}

TEST_F(Agreement, UntilAgreementNowRunsOnTheDeviceTimeAtStart) {
  clock().SetUtcMilliseconds(1600000000500);  // halves go to even
  GetServerTime::DataStandardTime();
  EXPECT_EQ(GetServerTime::NTPServerTime(), 1600000000);
  Frames(1, 3.2);
  EXPECT_EQ(Z_SDK::Tools::GetNowTimeStamp(), 1600000003);
  EXPECT_FALSE(Z_SDK::Tools::IsGetServerTime());
}

TEST_F(Agreement, InstallDayIsStampedOnceAtTheFirstTrustedTime) {
  // A stored positive offset is kept, which makes the day below independent of the zone of the
  // machine.
  engine::PlayerPrefs::SetInt("utcOffset", 28800);
  GetServerTime::DataStandardTime();
  GetServerTime::SetGetTime(1700000000);  // 2023-11-14 22:13:20 UTC, the 15th at UTC+8
  // 1700028800 / 86400 gives day 19676. Without the offset it would be 19675, so this also shows
  // that the local day is stored.
  const int day = (1700000000 + 28800) / 86400;
  EXPECT_EQ(engine::PlayerPrefs::GetInt("zelkInstallDay"), day);
  // Shutdown followed by DataStandardTime plays a second start of the game. The preference
  // survives it, so the day stays and InstallDay reports the 3 days in between.
  GetServerTime::Shutdown();
  GetServerTime::DataStandardTime();
  GetServerTime::SetGetTime(1700000000 + 3 * 86400);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("zelkInstallDay"), day);
  EXPECT_EQ(Z_SDK::Tools::InstallDay(), 3);
}

TEST_F(Agreement, MiniGameChannelsNeverFetch) {
  testing_support::TempDir res;
  std::FILE* f = std::fopen(res.File("BuildSet.txt").c_str(), "w");
  std::fputs(R"({"channelName":"WxMini"})", f);
  std::fclose(f);
  engine::Resources::SetRoot(res.path());
  Zelkor::Core::BuildSetting::ReLoad();
  GetServerTime::DataStandardTime();
  Frames(3);
  // No routine exists after three frames, so the fetch was never started, as opposed to started
  // and failed.
  EXPECT_EQ(rt().routines().Count(), 0u);
  EXPECT_FALSE(GetServerTime::IsGetServerTime());
}

struct OffsetCase {
  const char* tz;
  int stored;
  int expected;
  // Preference value after the start. In the table it equals the expected offset in every row,
  // negative ones included.
  int storedAfter;
};

class UtcOffset : public clock_testing::ClockTest,
                  public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(UtcOffset, WorkedOutFromTheZoneUnlessAPositiveOneIsStored) {
  const auto& c = GetParam();
  // The zone must be switched before the system offset is read on the next line, and it has to
  // stay switched for the whole test.
  clock_testing::ScopedTz tz(c.tz);
  clock().SetLocalUtcOffsetSeconds(engine::SystemLocalUtcOffsetSeconds());
  // A 0 in the table means that no preference is written at all.
  if (c.stored != 0) engine::PlayerPrefs::SetInt("utcOffset", c.stored);
  GetServerTime::DataStandardTime();
  EXPECT_EQ(GetServerTime::UTC_Offset(), c.expected);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("utcOffset"), c.storedAfter);
}

// POSIX zone strings count westward, so "CST-8" is east of Greenwich: 8 * 3600 = 28800. Half-hour
// zones lose their minutes: 5:30 would be 19800 but gives 5 * 3600 = 18000.
const OffsetCase kOffsets[] = {
    {"CST-8", 0, 28800, 28800},        // UTC+8, nothing stored yet
    {"EST5", 0, -18000, -18000},       // UTC-5: stored, and worked out again each start
    {"EST5", -18000, -18000, -18000},
    {"CST-8", 3600, 3600, 3600},       // a stored positive offset is kept
    {"IST-5:30", 0, 18000, 18000},     // minutes are dropped
};

INSTANTIATE_TEST_SUITE_P(Zones, UtcOffset, ::testing::ValuesIn(kOffsets));

}  // namespace
