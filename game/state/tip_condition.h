#pragma once
// When a hint has become obsolete. A condition is a list of items joined by
// ','; "IsClueOK_" + clue id holds when the clue is completed, "IsGuessOK_"
// + guess id when the guess's map is verified, any other item when the
// mission's operation value of that name is "1". All judged on the loaded
// mission.
#include <string>

// One item; an empty item never holds.
bool IsTipConditionItemMet(const std::string& item);
// Every item holds (an empty condition never does).
bool IsTipDone(const std::string& condition);
// At least one item does not hold yet.
inline bool IsTipBuyable(const std::string& condition) {
  return !IsTipDone(condition);
}
