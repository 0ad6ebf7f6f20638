/*
 * Works out how far the player is from closing a case and reads stamina prices from text. Compute
 * reduces the verified maps to distinct guess ids, compares them with the ids NeededGuesses takes
 * from the steps, and turns the counts into a percentage. Nothing is kept between calls; results
 * depend on the arguments alone.
 */
#include "game/investigation/case_progress.h"

#include <algorithm>
#include <charconv>

#include "engine/debug.h"
#include "game/state/close_case_data.h"
#include "game/state/guess_reason_map_data.h"

namespace case_progress {

namespace {
// Eight verified maps close any case, whatever its steps ask for.
constexpr size_t kMapsThatCloseAnyCase = 8;

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

bool IsTeachingGuess(const std::string& guessID) {
  return guessID == "G1001" || guessID == "G1002";
}

std::vector<std::string> NeededGuesses(const std::vector<CloseCaseFlows>& flows) {
  std::vector<std::string> needed;
  for (const auto& step : flows) {
    if (IsTeachingGuess(step.GuessID) || step.GuessID.find("Role") != std::string::npos) continue;
    if (!Contains(needed, step.GuessID)) needed.push_back(step.GuessID);
  }
  return needed;
}

Progress Compute(const std::vector<CloseCaseFlows>& flows,
                 const std::vector<std::shared_ptr<GuessReasonMapItem>>& verified,
                 bool firstCloseOfCase1) {
  Progress p;
  // A guess verified twice in the save still counts once.
  std::vector<std::string> done;
  for (const auto& entry : verified)
    if (entry && !Contains(done, entry->GusesID)) done.push_back(entry->GusesID);
  // The steps are ignored here: n is fixed at 2, b runs from 0 to 2, and other verified guesses
  // are not counted.
  if (firstCloseOfCase1) {
    p.n = 2;
    p.b = static_cast<int>(Contains(done, "G1001")) + static_cast<int>(Contains(done, "G1002"));
  } else {
    const std::vector<std::string> needed = NeededGuesses(flows);
    p.n = static_cast<int>(needed.size());
    for (const auto& id : done) (Contains(needed, id) ? p.b : p.c)++;
    engine::Debug::Log("------------>结案流程需要的猜想个数:" + std::to_string(p.n));
  }
  p.per = p.n > 0 ? 100 / p.n : 0;
  engine::Debug::Log("------------>每一个猜想占案件进度的百分比:" + std::to_string(p.per));
  // With no needed guess the percentage stays 0, and only the eight-map rule below can open the
  // case.
  if (p.n > 0) {
    // Full marks are set directly because the division rounds down: with n = 3, per is 33 and
    // three guesses would give 99. Two needed guesses and one extra give 3 * 1 + 33 * 2 = 69.
    if (p.b == p.n) {
      p.progress = 100;
      p.canCloseCase = true;
    } else {
      p.progress = 3 * p.c + p.per * p.b;
    }
  }
  if (verified.size() >= kMapsThatCloseAnyCase) {
    p.progress = 100;
    p.canCloseCase = true;
  }
  return p;
}

int PriceOf(const std::string& text, const std::string& what) {
  int value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  auto [end, ec] = std::from_chars(first, last, value);
  // The whole text must be used up, so "5x" is rejected although its first digit parses.
  if (text.empty() || ec != std::errc() || end != last) {
    engine::Debug::LogError("价格配置错误 " + what + ": \"" + text + "\"");
    return 0;
  }
  if (value < 0) {
    // A negative price would pay the player.
    engine::Debug::LogError("价格配置错误 " + what + ": \"" + text + "\"");
    return 0;
  }
  return value;
}

}  // namespace case_progress
