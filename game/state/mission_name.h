#pragma once
// The ten cases. A member's text is the case's save prefix, layout name and
// bundle stem, so the texts must not change.
#include <string>

enum class MissionName {
  Mission1 = 0,
  Mission2 = 1,
  Mission3 = 2,
  Mission4 = 3,
  Mission5 = 4,
  Mission6 = 5,
  Mission7 = 6,
  Mission8 = 7,
  Mission9 = 8,
  Mission10 = 9,
};

// "Mission1" ... "Mission10"; a value outside the enumeration gives its digits.
std::string MissionNameText(int value);
inline std::string MissionNameText(MissionName m) {
  return MissionNameText(static_cast<int>(m));
}
