/*
 * Turns a 0-based case value into its 1-based text: 0 gives "Mission1", 9 gives "Mission10" and 12
 * gives plain "12".
 */
#include "game/state/mission_name.h"

std::string MissionNameText(int value) {
  if (value >= 0 && value <= 9) return "Mission" + std::to_string(value + 1);
  return std::to_string(value);
}
