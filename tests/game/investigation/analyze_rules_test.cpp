// The clue tab's rules without a screen: the finish-now price, the list
// order, the countdown text and the progress bar.
#include "game/investigation/analyze_rules.h"

#include <gtest/gtest.h>

#include "game/state/clues_data.h"

namespace {

TEST(AnalyzeRulesTest, FinishNowIsFreeAtAMinuteThenOneGoldPerStartedTwoMinutes) {
  struct Case {
    int64_t secondsLeft;
    int gold;
  };
  // Past the free minute the price is the remaining time less 60, divided by 120 and rounded up.
  // At 180 s that is 120 / 120 = 1, at 181 s it becomes 2, and 600 s gives 540 / 120 = 4.5, so 5.
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{60, 0}, Case{61, 1}, Case{120, 1}, Case{121, 1},
                       Case{180, 1}, Case{181, 2}, Case{300, 2}, Case{301, 3}, Case{600, 5}})
    EXPECT_EQ(analyze_rules::SpeedUpGold(c.secondsLeft), c.gold) << c.secondsLeft;
}

// The analysed and asked arguments are 0 or 1 states, while the last two flags mark a running
// analysis and a clue not yet looked at as new.
std::shared_ptr<Clue> Make(const std::string& id, int kind, int analysed, bool viewed, int asked,
                           bool running, bool isNew) {
  auto c = std::make_shared<Clue>();
  c->ID = id;
  c->AnalyzeOrAsk = kind;
  c->StateAnalyze = analysed;
  c->IsView = viewed;
  c->StateAsk = asked;
  c->IsAnalyze = running;
  c->isNew = isNew;
  return c;
}

TEST(AnalyzeRulesTest, TheListGoesByGroupAndTheLatestObtainedComesFirstInEach) {
  // In the order they were obtained.
  std::vector<std::shared_ptr<Clue>> clues = {
      Make("doneAnalysis", 1, 1, true, 0, false, false),
      Make("idleOld", 1, 0, false, 0, false, false),
      Make("resultAnalysis", 1, 1, false, 0, false, false),
      Make("askedQuestion", 2, 1, true, 1, false, false),
      Make("running", 1, 0, false, 0, true, false),
      Make("questionWaiting", 2, 1, true, 0, false, false),
      Make("newOne", 1, 0, false, 0, false, true),
      Make("resultQuestion", 2, 1, false, 0, false, false),
      Make("idleNew", 2, 0, false, 0, false, false),
      Make("plainAsked", 3, 0, false, 1, false, false),
      Make("plainWaiting", 3, 1, true, 0, false, false),
  };
  std::vector<std::string> order;
  for (const auto& c : analyze_rules::SortClues(clues)) order.push_back(c->ID);
  // The groups run: unseen results, questions waiting, running, new, idle, finished. Within a
  // group the input order is reversed, so idleNew precedes idleOld. The newOne entry was obtained
  // before idleNew yet comes ahead of it, which shows that new clues form a group of their own.
  EXPECT_EQ(order,
            (std::vector<std::string>{"resultQuestion", "resultAnalysis", "plainWaiting",
                                      "questionWaiting", "running", "newOne", "idleNew", "idleOld",
                                      "plainAsked", "askedQuestion", "doneAnalysis"}));
}

TEST(AnalyzeRulesTest, CountdownIsMinutesAndSeconds) {
  EXPECT_EQ(analyze_rules::CountdownText(0), "00:00");
  EXPECT_EQ(analyze_rules::CountdownText(75), "01:15");
  EXPECT_EQ(analyze_rules::CountdownText(600), "10:00");
  // Time already past its end is shown as zero, not as a negative count.
  EXPECT_EQ(analyze_rules::CountdownText(-3), "00:00");
  // Fractions round up, so the countdown does not reach zero while time is left.
  EXPECT_EQ(analyze_rules::WholeSecondsLeft(60.2), 61);
  EXPECT_EQ(analyze_rules::WholeSecondsLeft(60.0), 60);
}

TEST(AnalyzeRulesTest, TheBarFollowsTheTimeTheAnalysisReallyRuns) {
  struct Case {
    double left;
    int analyzeTime;
    float progress;
  };
  // Progress is the elapsed share of the duration, with the duration capped at 600 s: 300 s left
  // of 1000 gives (600 - 300) / 600 = 0.5. Time left below zero is held at a full bar.
  for (const Case c : {Case{30, 60, 0.5f}, Case{-5, 60, 1.0f}, Case{60, 60, 0.0f},
                       // Cut to 600 s: a fresh analysis starts empty, not at 40 %.
                       Case{600, 1000, 0.0f}, Case{300, 1000, 0.5f},
                       // No duration shows complete instead of dividing by zero.
                       Case{0, 0, 1.0f}, Case{10, -4, 1.0f}})
    EXPECT_FLOAT_EQ(analyze_rules::Progress(c.left, c.analyzeTime), c.progress)
        << c.left << " of " << c.analyzeTime;
}

}  // namespace
