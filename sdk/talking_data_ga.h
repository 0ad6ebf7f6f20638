#pragma once
// The TalkingData analytics bridge: its device id and its event queue.
#include <string>
#include <vector>

#include "sdk/analytics_event.h"

class TalkingDataGA {
 public:
  static constexpr const char* TALKINGDATA_CLASS = "com.zelkor.talkingdata.TalkingDataAG";

  static std::vector<TalkingDataEvent> eventCache;
  static bool isInit;

  // The analytics SDK's device id, asked once; an empty answer becomes the
  // MD5 of the device's unique identifier.
  static std::string GetDeviceId();
  // Queued until the analytics SDK reports its start.
  static void OnEvent(const std::string& eventId, const AnalyticsParams& parameters);
  static void Reset();

 private:
  static std::string deviceId;
};
