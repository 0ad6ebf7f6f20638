#pragma once
// The rules of the clue tab that do not need a screen: the clue list's
// order, the finish-now price, the countdown and the progress of a running
// analysis.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Clue;

namespace analyze_rules {

// Analyses are never longer than this; a longer time is cut with a log.
inline constexpr int kMaxAnalyzeSeconds = 600;

// A finished case played again: nothing costs stamina or gold.
bool IsReplay();
// The gift that makes every finish-now free.
bool IsBuyAllGold();

// The finish-now price with `t` whole seconds left: free at 60 or less,
// 1 up to 120, then one more per started 120 seconds beyond 60.
int SpeedUpGold(int64_t t);
// A replay or the gift: finishing now costs nothing.
bool FinishNowIsFree();
// The finish-now price as shown with `t` whole seconds left.
int FinishNowGold(int64_t t);

// Seconds left of a running analysis, fractional, from the game clock.
double RemainingSeconds(const Clue& clue);
// `r` rounded up to whole seconds.
int64_t WholeSecondsLeft(double r);
// "MM:SS" of whole seconds.
std::string CountdownText(int64_t t);
// The bar's fill: 1 - r / duration, with the duration the analysis really
// runs (at most 600 s); no duration shows complete.
float Progress(double r, int analyzeTime);

// The list order: result waiting, question waiting, analysing, new, idle,
// done; the latest obtained first inside each group.
int ListGroup(const Clue& clue);
std::vector<std::shared_ptr<Clue>> SortClues(const std::vector<std::shared_ptr<Clue>>& clues);

// The stamina price text of an integer field, read leniently (0 when it is
// not a number).
int PriceOf(const std::string& text);

// The loaded case's hook for a clue that is done.
void CaseAnalyzeOk(const std::string& id);

// After the question about clue "1114": case 1's second room checks whether
// its tutorial hands over (by message: that room belongs to the case's code).
void CheckCase1SecondRoomGuide(const std::string& clueID);

}  // namespace analyze_rules
