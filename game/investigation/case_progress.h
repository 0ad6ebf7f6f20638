#pragma once
// The case progress of the close-case tab: how many guesses the accusation
// needs, how many of them are verified and what the tab shows in percent.
#include <memory>
#include <string>
#include <vector>

struct CloseCaseFlows;
struct GuessReasonMapItem;

namespace case_progress {

struct Progress {
  int n = 0;    // guesses the accusation needs
  int b = 0;    // of those, verified
  int c = 0;    // verified guesses no step needs
  int per = 0;  // percent one needed guess is worth
  int progress = 0;
  bool canCloseCase = false;
};

// The teaching guesses of case 1, which only its first close counts.
bool IsTeachingGuess(const std::string& guessID);

// The needed guesses: every step's guess that is not a teaching guess and
// does not ask for a suspect, each once (a guess two steps ask for is one
// map to verify).
std::vector<std::string> NeededGuesses(const std::vector<CloseCaseFlows>& flows);

// Progress from the steps and the verified maps. `firstCloseOfCase1`: case 1
// before its first close, when only the two teaching guesses count.
Progress Compute(const std::vector<CloseCaseFlows>& flows,
                 const std::vector<std::shared_ptr<GuessReasonMapItem>>& verified,
                 bool firstCloseOfCase1);

// A stamina price text: a decimal integer, else 0 with a log naming `what`.
int PriceOf(const std::string& text, const std::string& what);

}  // namespace case_progress
