#pragma once
// The analytics facade the game's events go through.
#include <string>

#include "sdk/analytics_event.h"

class AnalyticsGA {
 public:
  static void OnEvent(const std::string& eventId, const AnalyticsParams& parameters);
  // Reports a level above the last one this device reported.
  static void SetLevel(int level);
};
