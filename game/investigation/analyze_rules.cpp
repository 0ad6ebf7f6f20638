/*
 * Computes prices, times and list order for the clue tab from the values passed in, the game clock
 * and the game data. RemainingSeconds feeds the other time helpers: its result is rounded up for
 * price and countdown, and used as a fraction for the bar. The last two functions pass clue events
 * on to the loaded case.
 */
#include "game/investigation/analyze_rules.h"

#include <cmath>

#include "core/helpers/engine_extensions.h"
#include "core/zelkor_tools_time.h"
#include "engine/runtime.h"
#include "game/shell/mission_base.h"
#include "game/shell/mission_manager.h"
#include "game/shell/panel_base.h"
#include "game/state/clues_data.h"
#include "game/state/game_clock_now.h"
#include "game/state/game_data_manager.h"

namespace analyze_rules {

bool IsReplay() {
  // Asks only for game data that already exists; before that the answer is false.
  auto* data = GameDataManager::InstanceIfMade();
  return data && data->isCaseBackGame;
}

bool IsBuyAllGold() {
  return GameDataManager::GetSetttingData("BuyAllGold", false);
}

int SpeedUpGold(int64_t t) {
  if (t <= 60) return 0;
  if (t <= 120) return 1;
  // Adding 119 rounds the division up: 180 seconds give 239 / 120 = 1, 181 give 240 / 120 = 2, and
  // 600 give 659 / 120 = 5.
  return static_cast<int>((t - 60 + 119) / 120);
}

bool FinishNowIsFree() {
  return IsReplay() || IsBuyAllGold();
}

int FinishNowGold(int64_t t) {
  return FinishNowIsFree() ? 0 : SpeedUpGold(t);
}

double RemainingSeconds(const Clue& clue) {
  // The game clock counts whole seconds since start; the fraction of the
  // current second makes the countdown move smoothly.
  double real = engine::Time::realtimeSinceStartup();
  double fraction = real - std::floor(real);
  // With 10 seconds on the clock and a fraction of 0.25 this gives 9.75, which WholeSecondsLeft
  // shows as 10. It turns negative after the end, so CountdownText and Progress clamp it.
  return static_cast<double>(clue.ReasoningFinishTime - GameClockNow()) - fraction;
}

int64_t WholeSecondsLeft(double r) {
  return static_cast<int64_t>(std::ceil(r));
}

std::string CountdownText(int64_t t) {
  std::string full = Zelkor::SDK::Tools::GetTime(static_cast<int>(t < 0 ? 0 : t));
  return full.size() > 3 ? full.substr(3) : full;
}

float Progress(double r, int analyzeTime) {
  // For a time of 900 with 300 seconds left, the cut to 600 gives 0.5.
  int duration = analyzeTime > kMaxAnalyzeSeconds ? kMaxAnalyzeSeconds : analyzeTime;
  if (duration <= 0) return 1.0f;
  if (r < 0) r = 0;
  double p = 1.0 - r / duration;
  return static_cast<float>(p < 0 ? 0 : (p > 1 ? 1 : p));
}

// The result indexes the six groups in SortClues, so it must stay within 0 to 5.
int ListGroup(const Clue& c) {
  const bool analysed = c.StateAnalyze == 1;
  if (c.AnalyzeOrAsk == 1) {
    if (analysed && !c.IsView) return 0;
    if (analysed && c.IsView) return 5;
  } else {
    // Question clues and clues of any other kind.
    if (c.StateAsk == 1) return 5;
    if (analysed && !c.IsView) return 0;
    if (analysed && c.IsView) return 1;
  }
  if (c.IsAnalyze) return 2;
  return c.isNew ? 3 : 4;
}

std::vector<std::shared_ptr<Clue>> SortClues(const std::vector<std::shared_ptr<Clue>>& clues) {
  std::vector<std::shared_ptr<Clue>> groups[6];
  // Walking backwards puts the latest clue first in its group. Clues in the order idle, new, idle
  // come out as second, third, first. Null entries are dropped, so the result can be shorter than
  // the input.
  for (auto it = clues.rbegin(); it != clues.rend(); ++it)
    if (*it) groups[ListGroup(**it)].push_back(*it);
  std::vector<std::shared_ptr<Clue>> out;
  out.reserve(clues.size());
  for (auto& g : groups) out.insert(out.end(), g.begin(), g.end());
  return out;
}

int PriceOf(const std::string& text) {
  return EngineExtensions::ToInt(text, 0);
}

void CaseAnalyzeOk(const std::string& id) {
  if (auto* m = MissionManager::Instance())
    if (m->m_MissionNow) m->m_MissionNow->AnalyzeOk(id);
}

void CheckCase1SecondRoomGuide(const std::string& clueID) {
  if (clueID != "1114") return;
  MissionManager* manager = MissionManager::Instance();
  if (!manager || MissionManager::nowMissionName != MissionName::Mission1) return;
  if (PanelBase* room = manager->GetPanelByName("RoomPanel_2st"))
    room->gameObject()->SendMessage("Check1114ClueGuide");
}

}  // namespace analyze_rules
