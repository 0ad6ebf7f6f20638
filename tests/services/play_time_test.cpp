// The minors' play-time window, the daily calendar cache and the notice
// that blocks the game, run in the players' own zone (Asia/Shanghai).
#include <gtest/gtest.h>

#include "compliance_fixture.h"
#include "engine/application.h"
#include "engine/button.h"
#include "engine/player_prefs.h"
#include "engine/runtime.h"
#include "services/auth_data.h"
#include "services/holiday_calendar.h"
#include "services/nonage_checker.h"
#include "services/pop_nonage_tip.h"

namespace {

using compliance_testing::kMinorId;
using compliance_testing::kAdultId;
// In 2026, 7 October is a Wednesday made a holiday and 10 October a Saturday made a working day.
// Dates on neither list are judged by their weekday.
constexpr const char* kCalendar = R"({"holiday": ["20261007"], "notrestday": ["20261010"]})";

class PlayTimeTest : public compliance_testing::ComplianceTest {
 protected:
  void SetUp() override {
    ComplianceTest::SetUp();
    services().SetCalendar(kCalendar);
  }
  // Runs the check for a stored identity; true once it allowed play, false
  // once the notice is up.
  std::optional<bool> Check(const std::string& id) {
    // The identity is stored first because IfNeedOpen takes none: it reads the saved one. An empty
    // result from this helper means that neither outcome came in time. A notice left open by an
    // earlier check would end the wait at once with false, so close it before calling again.
    AuthData::SaveAuthentication("小明", id);
    allowed_ = false;
    Pop_NonageTip::IfNeedOpen([this] { allowed_ = true; });
    if (!Until([this] { return allowed_ || Pop_NonageTip::instance(); })) return std::nullopt;
    return allowed_;
  }
  int CalendarRequests() { return http().Hits(standin::kHolidayPath); }
  bool allowed_ = false;
};

// The field requests is the number of calendar fetches expected, which shows how far the decision
// got before it was made.
struct WindowCase {
  const char* name;
  int month, day, hour, minute;
  bool allowed;
  int requests;
};

class PlayTimeWindow : public PlayTimeTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(PlayTimeWindow, DecidesAMinorsDay) {
  const WindowCase& c = GetParam();
  TrustedAt(2026, c.month, c.day, c.hour, c.minute);
  auto allowed = Check(kMinorId);
  // This asks whether there was an outcome at all; whether play was allowed is compared on the
  // next line.
  ASSERT_TRUE(allowed);
  EXPECT_EQ(*allowed, c.allowed);
  EXPECT_EQ(CalendarRequests(), c.requests);
  // The notice and the mask must appear together when play is refused, and not when it is allowed.
  EXPECT_EQ(MaskShown() && Pop_NonageTip::instance() != nullptr, !c.allowed);
}

// Play is open from 20:00 up to but not including 21:00. The hour is checked first: 19:59 and
// 21:00 are refused with no request. Inside the hour the calendar is fetched and the day decides:
// Friday, an unlisted Sunday and the listed Wednesday pass, while the Saturday made a working day
// and an ordinary Thursday do not.
INSTANTIATE_TEST_SUITE_P(
    Times, PlayTimeWindow,
    ::testing::Values(WindowCase{"FridayAt1959", 10, 9, 19, 59, false, 0},
                      WindowCase{"FridayAt2100", 10, 9, 21, 0, false, 0},
                      WindowCase{"FridayAt2030", 10, 9, 20, 30, true, 1},
                      WindowCase{"HolidayWednesdayAt2030", 10, 7, 20, 30, true, 1},
                      WindowCase{"UnlistedSundayAt2030", 10, 11, 20, 30, true, 1},
                      WindowCase{"WorkingSaturdayAt2030", 10, 10, 20, 30, false, 1},
                      WindowCase{"UnlistedThursdayAt2030", 10, 8, 20, 30, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Thursday at 10:00 is closed to minors, so an allowed result can only come from the age. An empty
// number gives age 0 and is therefore refused.
TEST_F(PlayTimeTest, AnAdultPassesWithoutARequestAndAnEmptyNumberCountsAsAMinor) {
  TrustedAt(2026, 10, 8, 10, 0);
  EXPECT_EQ(Check(kAdultId), std::optional<bool>(true));
  EXPECT_EQ(CalendarRequests(), 0);
  EXPECT_EQ(Check(""), std::optional<bool>(false));
}

TEST_F(PlayTimeTest, TheCalendarIsCachedForTheDayAndFetchedAgainTheNext) {
  TrustedAt(2026, 10, 11, 20, 10);
  ASSERT_EQ(Check(kMinorId), std::optional<bool>(true));
  TrustedAt(2026, 10, 11, 20, 50);
  ASSERT_EQ(Check(kMinorId), std::optional<bool>(true));
  EXPECT_EQ(CalendarRequests(), 1);
  // The date moves back, from the 11th to the 9th, so the cache has to be matched on the day
  // itself; a test for age alone would still accept it.
  TrustedAt(2026, 10, 9, 20, 10);  // another day
  ASSERT_EQ(Check(kMinorId), std::optional<bool>(true));
  EXPECT_EQ(CalendarRequests(), 2);
}

// A failed fetch blocks now but is not kept: the next check asks again
// instead of blocking the rest of the day.
TEST_F(PlayTimeTest, AFailedCalendarBlocksNowAndIsFetchedAgainAtTheNextCheck) {
  TrustedAt(2026, 10, 11, 20, 10);
  http().SetMode(standin::kHolidayPath, standin::Mode::Bad);
  ASSERT_EQ(Check(kMinorId), std::optional<bool>(false));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("HolidayAndNotRestDay"));
  // The old notice has to go, or the next Check would find it and report false before the new
  // fetch was done.
  Pop_NonageTip::instance()->Close();
  http().SetMode(standin::kHolidayPath, standin::Mode::Ok);
  ASSERT_EQ(Check(kMinorId), std::optional<bool>(true));
  // The failed fetch counts as well: one bad answer and one good one.
  EXPECT_EQ(CalendarRequests(), 2);
  auto cache = LocalHolidayAndNotRestDay::Load();
  ASSERT_TRUE(cache);
  // The cache keeps the answer as raw text together with the trusted time of the fetch, so it is
  // parsed again whenever it is used.
  EXPECT_EQ(cache->msg, kCalendar);
  EXPECT_EQ(cache->getTime, Z_SDK::GetServerTime::NTPServerTime());
}

TEST_F(PlayTimeTest, AnUnreadableCacheOfTodayBlocks) {
  TrustedAt(2026, 10, 11, 20, 10);
  // Stamped with the current trusted time, so it counts as today's copy. It is then used as it is:
  // no request is made, and text that cannot be parsed refuses play.
  LocalHolidayAndNotRestDay{Z_SDK::GetServerTime::NTPServerTime(), "not json"}.Save();
  EXPECT_EQ(Check(kMinorId), std::optional<bool>(false));
  EXPECT_EQ(CalendarRequests(), 0);
}

// The window is judged on the trusted clock only: an unsettled clock is
// waited for, a bounded while.
TEST_F(PlayTimeTest, TheWindowWaitsForTheTrustedTime) {
  Z_SDK::GetServerTime::set_NTPServerTime(0);  // 1970: 08:00 in Shanghai
  AuthData::SaveAuthentication("小明", kMinorId);
  Pop_NonageTip::IfNeedOpen([this] { allowed_ = true; });
  Frames(60);
  // Judged at once, 08:00 would have opened the notice. Neither outcome after a second shows that
  // the check is still waiting.
  EXPECT_EQ(Pop_NonageTip::instance(), nullptr);
  EXPECT_FALSE(allowed_);
  TrustedAt(2026, 10, 11, 20, 10);
  ASSERT_TRUE(Until([this] { return allowed_; }));

  // Never settled: judged on what the clock has after the bound.
  Pop_NonageTip::IfNeedOpen(nullptr);
  // The clock is marked unsettled again and set to 09:00, outside the window, so the check has to
  // wait and then refuse.
  Z_SDK::GetServerTime::set_IsGetServerTime(false);
  Z_SDK::GetServerTime::set_NTPServerTime(LocalUnix(2026, 10, 11, 9, 0));
  Pop_NonageTip::IfNeedOpen(nullptr);
  // The wait is given in seconds and turned into frames at 60 a second. The two checks enclose the
  // bound: nothing 5 frames before it, the notice by 5 frames after it.
  Frames(static_cast<int>(Pop_NonageTip::kTrustedTimeWait * 60) - 5);
  EXPECT_EQ(Pop_NonageTip::instance(), nullptr);
  Frames(10);
  EXPECT_NE(Pop_NonageTip::instance(), nullptr);
}

TEST_F(PlayTimeTest, TheNoticesButtonClosesItAndQuitsTheGame) {
  TrustedAt(2026, 10, 8, 10, 0);
  ASSERT_EQ(Check(kMinorId), std::optional<bool>(false));
  Frames(1);
  EXPECT_FALSE(engine::Application::QuitRequested());
  Pop_NonageTip::instance()->Btn_Know->Press();
  // Pressing clears the instance at once, without a frame.
  EXPECT_EQ(Pop_NonageTip::instance(), nullptr);
  // The callback given to IfNeedOpen runs on closing too, so its running does not by itself mean
  // that play was allowed.
  EXPECT_TRUE(allowed_);  // its close callback
  EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(PlayTimeTest, ReturningToTheForegroundChecksAStoredMinorAgain) {
  TrustedAt(2026, 10, 8, 10, 0);
  AuthData::SaveAuthentication("小明", kMinorId);
  NonageChecker::Ensure();
  ASSERT_NE(engine::GameObject::Find("NonageChecker"), nullptr);
  rt().SetApplicationPause(true);
  // Going to the background must not trigger the check; only the return does.
  Frames(1);
  EXPECT_EQ(Pop_NonageTip::instance(), nullptr);
  rt().SetApplicationPause(false);
  Frames(1);
  EXPECT_NE(Pop_NonageTip::instance(), nullptr);
}

// An adult's check takes the overlay away only when nothing else is on it.
TEST_F(PlayTimeTest, AnAdultsCheckLeavesTheOverlayOfAnotherPopUp) {
  TrustedAt(2026, 10, 8, 10, 0);
  engine::GameObject* other = engine::GameObject::Create("Other");
  other->AddComponent<engine::RectTransform>();
  Authentication_Flow::AddChild(other->transform(), true);
  AuthData::SaveAuthentication("小明", kAdultId);
  // Paused before the checker exists, so the resume below is the event that makes it run.
  rt().SetApplicationPause(true);
  NonageChecker::Ensure();
  rt().SetApplicationPause(false);
  Frames(1);
  EXPECT_TRUE(OverlayShown());
  EXPECT_TRUE(MaskShown());
  Authentication_Flow::RemoveChild(other->transform());
  Pop_NonageTip::IfNeedOpen(nullptr);
  EXPECT_FALSE(OverlayShown());
}

struct CalendarCase {
  const char* name;
  const char* text;
  bool reads;
};
class CalendarText : public ::testing::TestWithParam<CalendarCase> {};
TEST_P(CalendarText, ReadsOnlyAWholeCalendar) {
  EXPECT_EQ(HolidayAndNotRestDay::Parse(GetParam().text).has_value(), GetParam().reads);
}
// A missing list is read as empty, so "{}" is a full calendar. One entry of the wrong type rejects
// the whole text instead of being skipped.
INSTANTIATE_TEST_SUITE_P(
    Texts, CalendarText,
    ::testing::Values(CalendarCase{"Full", kCalendar, true},
                      CalendarCase{"EmptyObject", "{}", true}, CalendarCase{"Empty", "", false},
                      CalendarCase{"NotJson", "<html>", false}, CalendarCase{"Array", "[]", false},
                      CalendarCase{"NumbersInList", R"({"holiday": [20261007]})", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
