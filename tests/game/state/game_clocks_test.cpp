/*
 * Checks what the game does as time passes: stamina points, running clue analyses, video counters,
 * the daily sign-in and the low-stamina guide. Time is set with At, from a base in seconds and an
 * uptime, and moved on through the fake clock, so no test waits in real time. A test then calls
 * store().Update(), which does its timed work in ticks about a second apart, the first one at
 * once. Results are read from GameDataManager, the store, the saved files and the ordered list of
 * hook calls.
 */
#include <gtest/gtest.h>

#include "clue_rows.h"
#include "core/sdk_tools_time.h"
#include "core/zelkor_tools_time.h"
#include "game/state/game_clock_now.h"
#include "game/state/record_json.h"
#include "progress_fixture.h"

namespace state_testing {
namespace {

// An arbitrary moment that the tests use as their zero; other times are offsets from it in
// seconds.
constexpr int64_t kDeparture = 1'800'000'000;

class GameClocksTest : public ProgressTest {
 protected:
  // Writes the setting directly, which allows a value above the cap of 80.
  void SetHp(int hp) { GameDataManager::SaveSetting("HP", std::to_string(hp)); }
  // One frame of the boot's per-frame step.
  void Frame(double dt) {
    // The clock moves first, so the update sees the time at the end of the frame.
    Frames(1, dt);
    store().Update();
  }
  CluesData SavedClues(const std::string& prefix = "Mission1") {
    return record_json::Parse<CluesData>(ReadSave(prefix + "Clues"));
  }
  // A slot of mission 1 with the given analysed clues granted.
  void SlotWith(const std::vector<ClueRow>& rows) {
    // The clue table has to be in place before Start, and the slot must be open before clues can
    // be granted to it.
    ContentWith({{"Clues", CluesTable(rows)}});
    Start();
    GameDataManager::InitMissinData(0);
    // ASSERT_TRUE leaves only this helper when it fails, not the test that called it.
    for (const auto& r : rows) ASSERT_TRUE(store().AddClue(r.id, true));
    SetHp(90);  // keeps the low-stamina guide out of the way
    caseHooks.calls.clear();
  }
  void Run(const std::string& id, int64_t end) {
    auto c = store().GetMissionClue(id);
    // A running analysis consists of three parts: the flag, the end time in game-clock seconds and
    // the entry in the running list. Setting only the first two resembles a loaded save, which a
    // later test uses.
    c->IsAnalyze = true;
    c->ReasoningFinishTime = end;
    store().AddAnalyzeingClue(id);
  }
};

struct CatchUpCase {
  const char* name;
  int hp;
  int64_t pendingAt;  // next point, after the departure; 0 = none pending
  int64_t fullAt;     // "HPOverTime", after the departure
  int64_t away;       // seconds until the return
  int expectHp;
  int64_t expectNext;  // next point after the return; 0 = none pending
  int64_t expectFull;  // "HPOverTime" after the departure; -1 = not checked
};

class StaminaCatchUp : public GameClocksTest, public testing::WithParamInterface<CatchUpCase> {};

TEST_P(StaminaCatchUp, GrantsThePointsEarnedAway) {
  const auto& c = GetParam();
  Start();
  SetHp(c.hp);
  GameDataManager::set_OutGameTime(kDeparture);
  GameDataManager::set_HPOverTime(c.fullAt ? kDeparture + c.fullAt : 0);
  GameDataManager::mfOverTime = c.pendingAt ? kDeparture + c.pendingAt : 0;
  const int64_t back = kDeparture + c.away;
  // Base plus whole uptime gives the return time: back - 7 + 7 = back, with the 0.4 dropped.
  At(back - 7, 7.4);  // whole seconds of uptime count
  ASSERT_EQ(GameClockNow(), back);

  GameDataManager::InitTimeData();

  EXPECT_EQ(GameDataManager::HP(), c.expectHp);
  // Zero stands for "no point pending" and is not an offset, so it is compared as it is.
  EXPECT_EQ(GameDataManager::mfOverTime, c.expectNext ? back + c.expectNext : 0);
  if (c.expectFull >= 0) {
    EXPECT_EQ(GameDataManager::HPOverTime(), c.expectFull ? kDeparture + c.expectFull : 0);
  }
  EXPECT_EQ(GameDataManager::OutGameTime(), back);
}

// A point takes 300 s. In the first case the pending point falls due at 100 s, and the remaining
// 900 s give three more: 50 + 4 = 54, with the next one 300 s after the return. After a restart
// only whole spans count: 1000 / 300 gives 3, hence 53. After 100 s away no point is earned, and
// 200 s of the first span remain.
INSTANTIATE_TEST_SUITE_P(
    Cases, StaminaCatchUp,
    testing::Values(
        // Back without closing the game: 900 s past the pending point.
        CatchUpCase{"ResumeWithAPointPending", 50, 100, 100 + 29 * 300, 1000, 54, 300, -1},
        // A full restart: nothing pending, full 8800 s after leaving.
        CatchUpCase{"RestartWithNoPointPending", 50, 0, 8800, 1000, 53, 300, 300 * 26},
        CatchUpCase{"BackAfterTheFullTime", 30, 0, 500, 1000, 80, 0, 0},
        CatchUpCase{"BackExactlyAtTheFullTime", 79, 0, 1000, 1000, 80, 0, 0},
        CatchUpCase{"NotYetAPointEarned", 50, 0, 9000, 100, 50, 200, -1},
        CatchUpCase{"AboveTheCapIsNeverLowered", 110, 0, 0, 5000, 110, 0, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameClocksTest, InPlayAPointComesEveryFiveMinutes) {
  Start();
  GameDataManager::InitMissinData(0);
  SetHp(50);
  const int64_t base = kDeparture;
  At(base, 0);
  GameDataManager::set_OutGameTime(base);
  // Thirty points are missing up to the cap of 80, at 300 s each.
  GameDataManager::set_HPOverTime(base + 30 * 300);

  store().Update();  // the first frame ticks at once
  EXPECT_EQ(GameDataManager::mfOverTime, base + 300);

  while (clock().RealtimeSinceStartup() < 298.9) Frame(0.5);
  EXPECT_EQ(GameDataManager::HP(), 50);
  // The loop ended at 299.0 s, so these two half-second frames reach 300.0 s, where the point
  // falls due.
  Frame(0.5);
  Frame(0.5);
  EXPECT_EQ(GameDataManager::HP(), 51);
  // The time of full stamina does not move when a point arrives on schedule: 300 + 29 * 300 equals
  // the original 30 * 300.
  EXPECT_EQ(GameDataManager::HPOverTime(), base + 300 + 300 * 29);
  EXPECT_EQ(GameDataManager::mfOverTime, base + 600);
}

TEST_F(GameClocksTest, NoPointIsScheduledBeforeTheTutorialEnds) {
  // The argument false starts the game with the tutorial unfinished, and low stamina then
  // schedules nothing.
  Start(false);
  GameDataManager::InitMissinData(0);
  SetHp(50);
  At(kDeparture, 0);
  store().Update();
  EXPECT_EQ(GameDataManager::mfOverTime, 0);
}

TEST_F(GameClocksTest, WithoutAStoredBaseTheClocksRunOnTheSdkClock) {
  SlotWith({{"C1"}});
  Z_SDK::GetServerTime::set_NTPServerTime(kDeparture);
  // A base of zero means that none is stored, so the clock falls back to the server time plus 12
  // whole seconds of uptime. C1 ends at second 10 and is therefore due at the first update.
  At(0, 12.5);
  ASSERT_EQ(GameClockNow(), kDeparture + 12);
  Run("C1", kDeparture + 10);

  store().Update();

  EXPECT_EQ(GameDataManager::OutGameTime(), kDeparture + 12);
  EXPECT_EQ(store().GetMissionClue("C1")->StateAnalyze, 1);
  EXPECT_EQ(GameDataManager::AdRefenshTime(), kDeparture + 12 + 3599);
  GameDataManager::UpdateLastSignTime();
  EXPECT_EQ(GameDataManager::LastSignTime(), kDeparture + 12);
}

TEST_F(GameClocksTest, EveryReaderOfTheGameClockSeesTheStoredBase) {
  Z_SDK::GetServerTime::set_NTPServerTime(kDeparture - 500);
  At(kDeparture, 3.9);
  // With a base stored, both readers ignore the server time, which was set 500 s earlier to make a
  // mix-up visible.
  EXPECT_EQ(Zelkor::SDK::Tools::Timestamp(), kDeparture + 3);
  EXPECT_EQ(GameClockNow(), kDeparture + 3);
  At(0, 3.9);
  EXPECT_EQ(Zelkor::SDK::Tools::Timestamp(), Z_SDK::Tools::GetNowTimeStamp());
  EXPECT_EQ(GameClockNow(), kDeparture - 500 + 3);
}

struct CompletionCase {
  const char* name;
  int analyzeOrAsk;
  int analyzeOkCalls;
};

class AnalysisCompletion : public GameClocksTest,
                           public testing::WithParamInterface<CompletionCase> {};

TEST_P(AnalysisCompletion, IsSavedAsDoneAndLeavesTheRunningList) {
  // C1 takes the kind under test, while C2 keeps the default kind 1 and runs on as the control.
  SlotWith({{"C1", GetParam().analyzeOrAsk}, {"C2"}});
  At(kDeparture, 0);
  Run("C1", kDeparture + 5);
  Run("C2", kDeparture + 500);
  store().Update();
  ASSERT_EQ(store().GetAnalyzeingCount(), 2);

  clock().SetRealtime(5);
  store().Update();

  // Reads the file and not the live list, so a completion that was never saved would fail here.
  CluesData saved = SavedClues();
  saved.Init();
  auto done = saved.GetClueById("C1");
  ASSERT_TRUE(done);
  EXPECT_EQ(done->StateAnalyze, 1);
  // The end time goes back to -1, the default of a clue with no analysis running.
  EXPECT_EQ(done->ReasoningFinishTime, -1);
  EXPECT_FALSE(done->IsAnalyze);
  EXPECT_EQ(saved.AnalyzeingClues, std::vector<std::string>{"C2"});
  EXPECT_EQ(store().GetAnalyzeingCount(), 1);
  EXPECT_EQ(store().GetAnalyzeingClueByIndex(0), "C2");
  EXPECT_EQ(caseHooks.Count("AnalyzeTip:C1"), 1);
  // The tip appears for the three kinds alike, but only kind 1 gets the completion hook.
  EXPECT_EQ(caseHooks.Count("AnalyzeOk:C1"), GetParam().analyzeOkCalls);
  EXPECT_EQ(caseHooks.Count("AnalyzeOk:C2"), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AnalysisCompletion,
                         testing::Values(CompletionCase{"AnalysedClue", 1, 1},
                                         CompletionCase{"AskedClue", 2, 0},
                                         CompletionCase{"PlainClue", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameClocksTest, NoHookWithoutAnOpenMission) {
  SlotWith({{"C1"}});
  // Without an open mission the clue still completes; just the hook is left out.
  caseHooks.missionOpen = false;
  At(kDeparture, 0);
  Run("C1", kDeparture);
  store().Update();
  EXPECT_EQ(store().GetMissionClue("C1")->StateAnalyze, 1);
  EXPECT_EQ(caseHooks.Count("AnalyzeOk:C1"), 0);
}

TEST_F(GameClocksTest, TwoRunningAnalysesEndInTheirOrder) {
  SlotWith({{"A"}, {"B"}});
  At(kDeparture, 0);
  // A is started first but ends later, so the least end time must come from comparing the times
  // and not from the list order.
  Run("A", kDeparture + 130);
  Run("B", kDeparture + 10);
  ASSERT_EQ(store().GetAnalyzeingLeastFinishTime()->ID, "B");

  store().Update();
  clock().SetRealtime(10);
  store().Update();
  EXPECT_EQ(store().GetMissionClue("B")->StateAnalyze, 1);
  EXPECT_EQ(store().GetMissionClue("A")->StateAnalyze, 0);
  EXPECT_EQ(store().GetAnalyzeingLeastFinishTime()->ID, "A");

  clock().SetRealtime(130);
  store().Update();
  EXPECT_EQ(caseHooks.calls, (std::vector<std::string>{"AnalyzeTip:B", "AnalyzeOk:B",
                                                       "AnalyzeTip:A", "AnalyzeOk:A"}));
  EXPECT_EQ(store().GetAnalyzeingCount(), 0);
  EXPECT_FALSE(store().GetAnalyzeingLeastFinishTime());
}

TEST_F(GameClocksTest, AnalysesDueInOneFrameEndInListOrder) {
  SlotWith({{"A"}, {"B"}, {"C"}});
  At(kDeparture, 100);
  // C is started first and also ends first, yet A is completed first: analyses due in the same
  // update follow the mission's clue list, not the running list or the end times.
  Run("C", kDeparture + 10);
  Run("A", kDeparture + 50);
  store().Update();
  EXPECT_EQ(caseHooks.calls, (std::vector<std::string>{"AnalyzeTip:A", "AnalyzeOk:A",
                                                       "AnalyzeTip:C", "AnalyzeOk:C"}));
}

TEST_F(GameClocksTest, TiesForTheLeastEndGoToTheEarlierInTheList) {
  SlotWith({{"A"}, {"B"}});
  At(kDeparture, 0);
  // B enters the running list first although A stands first among the clues, so a tie is settled
  // by the running list.
  Run("B", kDeparture + 60);
  Run("A", kDeparture + 60);
  EXPECT_EQ(store().GetAnalyzeingLeastFinishTime()->ID, "B");
}

TEST_F(GameClocksTest, AHookGrantingAClueDuringTheWalkIsSafe) {
  SlotWith({{"A"}, {"B"}, {"New"}});
  // SlotWith has already granted "New". A fresh list holding only A and B makes the hook's grant a
  // real addition in the middle of the walk.
  store().nowMissinClues = std::make_shared<CluesData>();
  store().nowMissinClues->Init();
  ASSERT_TRUE(store().AddClue("A", true));
  ASSERT_TRUE(store().AddClue("B", true));
  // Each completion grants more clues, enough to move the list's storage.
  caseHooks.onAnalyzeOk = [this](const std::string& id) {
    if (id == "A") store().AddClue("New", true);
  };
  At(kDeparture, 50);
  Run("A", kDeparture);
  Run("B", kDeparture);
  store().Update();
  EXPECT_EQ(store().GetMissionClue("B")->StateAnalyze, 1);
  EXPECT_TRUE(store().GetMissionClue("New"));
  // B comes after A in the walk, so its single completion shows that the growing list neither
  // ended the walk nor repeated an entry.
  EXPECT_EQ(caseHooks.Count("AnalyzeOk:B"), 1);
}

TEST_F(GameClocksTest, LoadedRunningCluesRejoinTheList) {
  SlotWith({{"A"}, {"B"}});
  auto b = store().GetMissionClue("B");
  // The running list is left out on purpose: the flag and the end time alone have to bring the
  // clue back after loading.
  b->IsAnalyze = true;
  b->ReasoningFinishTime = kDeparture + 500;
  store().SaveMissionClues();
  GameDataManager::InitMissinData(0);
  At(kDeparture, 0);
  // Loading does not rebuild the running list; the first update does, and saves it.
  EXPECT_EQ(store().GetAnalyzeingCount(), 0);
  store().Update();
  EXPECT_EQ(store().GetAnalyzeingCount(), 1);
  EXPECT_EQ(SavedClues().AnalyzeingClues, std::vector<std::string>{"B"});
}

TEST_F(GameClocksTest, AStaleRunningListIsEmptiedWhenNothingRuns) {
  SlotWith({{"A"}});
  // "A" is owned but not running, and "Gone" is not owned at all; neither may keep a place in the
  // list.
  store().nowMissinClues->AnalyzeingClues = {"A", "Gone"};
  At(kDeparture, 0);
  store().Update();
  EXPECT_EQ(store().GetAnalyzeingCount(), 0);
}

TEST_F(GameClocksTest, TheFrameStepWritesNoFileWhenNothingChanged) {
  SlotWith({{"A"}, {"B"}});
  At(kDeparture, 0);
  Run("A", kDeparture + 600);
  Run("B", kDeparture + 700);
  store().Update();  // the first tick: the clock's own writes
  Frames(1);         // and their flush
  auto before = Folder();

  // Fifty frames of 1/60 s make about 0.83 s, less than the second between ticks, so this covers
  // the frames in between.
  for (int i = 0; i < 50; ++i) Frame(1.0 / 60);

  EXPECT_EQ(Folder(), before);
}

TEST_F(GameClocksTest, TicksWithNothingDueWriteOnlyTheDepartureSecond) {
  SlotWith({{"A"}, {"B"}});
  At(kDeparture, 0);
  Run("A", kDeparture + 600);
  Run("B", kDeparture + 700);
  store().Update();
  Frames(1);
  auto before = Folder();
  ASSERT_TRUE(before.count("PlayerPrefs.json"));

  for (int i = 0; i < 5 * 60; ++i) Frame(1.0 / 60);  // five ticks

  auto after = Folder();
  // Ticks store the departure time in this file, so it is left out of the comparison on both
  // sides. The other files have to stay identical.
  after.erase("PlayerPrefs.json");
  before.erase("PlayerPrefs.json");
  EXPECT_EQ(after, before);
  // Guards against passing because no tick ran. Five seconds were played, and one second is
  // allowed for rounding.
  EXPECT_GE(GameDataManager::OutGameTime(), kDeparture + 4);  // it did tick
}

TEST_F(GameClocksTest, VideoWindowsStartAtTheFirstTickAndResetWhenOver) {
  Start();
  GameDataManager::InitMissinData(0);
  // Leftover counts with no window stored: the first tick resets them and opens both windows.
  GameDataManager::SaveSetting("AdCount", "7");
  GameDataManager::SaveSetting("AdCount2", "9");
  At(kDeparture, 0);
  store().Update();
  EXPECT_EQ(GameDataManager::AdCount(), 0);
  EXPECT_EQ(GameDataManager::AdCount2(), 0);
  EXPECT_EQ(GameDataManager::AdRefenshTime(), kDeparture + 3599);
  EXPECT_EQ(GameDataManager::AdRefenshTime2(), kDeparture + 21600);

  GameDataManager::set_AdCount(3);
  // Uptime counts in whole seconds, so this is second 3599, the reset second itself. The window
  // ends only once that second has passed, at 3600.
  clock().SetRealtime(3599.5);
  // Clearing the timer makes the next update tick, whatever time the last one left on it.
  store().attackTimer = 0;
  store().Update();
  EXPECT_EQ(GameDataManager::AdCount(), 3);  // not past the reset second yet
  clock().SetRealtime(3600);
  store().attackTimer = 0;
  store().Update();
  EXPECT_EQ(GameDataManager::AdCount(), 0);
  EXPECT_EQ(GameDataManager::AdRefenshTime(), kDeparture + 3600 + 3599);
}

TEST_F(GameClocksTest, ACounterAtItsCapStartsAWindow) {
  Start();
  At(kDeparture, 0);
  GameDataManager::AdMaxCount = 3;
  // Reaching the cap opens the window right in the setter, without waiting for a tick. The second
  // counter has its own cap, AdMaxCount1, and a longer window of 21600 s; at 1 of 2 it opens none.
  GameDataManager::set_AdCount(3);
  EXPECT_EQ(GameDataManager::AdRefenshTime(), kDeparture + 3599);
  GameDataManager::AdMaxCount1 = 2;
  GameDataManager::set_AdCount2(1);
  EXPECT_EQ(GameDataManager::AdRefenshTime2(), 0);
  GameDataManager::set_AdCount2(2);
  EXPECT_EQ(GameDataManager::AdRefenshTime2(), kDeparture + 21600);
}

struct SignCase {
  const char* name;
  int signDay;
  int64_t since;  // seconds since the last sign-in
  bool open;
  int64_t remain;
};

class SignIn : public GameClocksTest, public testing::WithParamInterface<SignCase> {};

TEST_P(SignIn, OnePerDayForSevenDays) {
  const auto& c = GetParam();
  Start();
  GameDataManager::SaveSetting("SignDay", std::to_string(c.signDay));
  // Both settings are written directly, so any sign-in day can be tried without claiming the days
  // before it.
  GameDataManager::SaveSetting("LastSignTime", std::to_string(kDeparture));
  At(kDeparture + c.since, 0);
  EXPECT_EQ(GameDataManager::IsSignToday(), c.open);
  EXPECT_EQ(GameDataManager::RemainSignTime(), c.remain);
}

// More than 86400 s must have passed: at exactly one day nothing is left to wait, yet the sign-in
// is still closed. After 400 s, 86400 - 400 = 86000 remain. With seven days claimed it stays
// closed however long ago the last one was.
INSTANTIATE_TEST_SUITE_P(Cases, SignIn,
                         testing::Values(SignCase{"ExactlyADayLater", 0, 86400, false, 0},
                                         SignCase{"OneSecondMore", 0, 86401, true, 0},
                                         SignCase{"SoonAfter", 3, 400, false, 86000},
                                         SignCase{"SeventhDay", 6, 86401, true, 0},
                                         SignCase{"AfterTheSeventh", 7, 86401 * 9, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameClocksTest, SevenClaimsThenNoMore) {
  Start();
  At(kDeparture, 0);
  EXPECT_TRUE(GameDataManager::IsSignToday());  // never signed
  for (int day = 1; day <= 7; ++day) {
    ASSERT_TRUE(GameDataManager::IsSignToday()) << day;
    GameDataManager::UpdateLastSignTime();
    EXPECT_FALSE(GameDataManager::IsSignToday());
    EXPECT_EQ(GameDataManager::RemainSignTime(), 86400);
    EXPECT_EQ(GameDataManager::GetSetttingData("LastSignTime", ""), std::to_string(GameClockNow()));
    // One second over a day, because exactly 86400 s would leave the next day's sign-in closed.
    clock().Advance(86401);
  }
  EXPECT_EQ(GameDataManager::SignDay(), 7);
  clock().Advance(86401 * 30);
  EXPECT_FALSE(GameDataManager::IsSignToday());
}

struct GuideCase {
  const char* name;
  int hp;
  bool shownBefore;
  bool mayShow;
  bool replay;
  bool guideing;
  int shows;
};

class LowStaminaGuide : public GameClocksTest, public testing::WithParamInterface<GuideCase> {};

TEST_P(LowStaminaGuide, OpensOnceInTheFirstCase) {
  const auto& c = GetParam();
  Start();
  GameDataManager::InitMissinData(0);
  SetHp(c.hp);
  // The guide leaves this setting behind, and finding it keeps the guide from opening again.
  if (c.shownBefore) GameDataManager::SaveSetting("ShowGuideHP", "1");
  caseHooks.guideMayShow = c.mayShow;
  store().isCaseBackGame = c.replay;
  At(kDeparture, 0);
  store().Update();
  // Two further ticks show that the guide is not opened again while stamina stays low.
  Frame(1.0);
  Frame(1.0);
  EXPECT_EQ(store().guideing, c.guideing);
  EXPECT_EQ(caseHooks.Count("ShowGuideHP"), c.shows);
}

// The limit lies between 19, which opens the guide, and 20, which does not. A window in the way
// leaves the guide flag unset as well. In a replay the flag is set, but the guide itself is not
// shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, LowStaminaGuide,
    testing::Values(GuideCase{"LowStamina", 19, false, true, false, true, 1},
                    GuideCase{"EnoughStamina", 20, false, true, false, false, 0},
                    GuideCase{"AlreadyShown", 5, true, true, false, false, 0},
                    GuideCase{"AWindowInTheWay", 5, false, false, false, false, 0},
                    GuideCase{"Replaying", 5, false, true, true, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace state_testing
