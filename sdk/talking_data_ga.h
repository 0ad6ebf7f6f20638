#pragma once
// The TalkingData analytics bridge. The SDK on the Java side starts
// asynchronously: every event raised before its start reply waits in
// eventCache, and the reply sends them in the order raised, before any later
// event. The cache is bounded (a run in which the SDK never starts would
// otherwise grow it for ever) and emptied by the replay.
#include <cstddef>
#include <string>
#include <vector>

#include "sdk/analytics_event.h"
#include "sdk/talking_data_android.h"

class TalkingDataGA {
 public:
  static constexpr const char* TALKINGDATA_CLASS = TalkingData_Android::TALKINGDATA_CLASS;
  // Beyond this many waiting events the oldest is dropped.
  static constexpr size_t kMaxCachedEvents = 500;

  static std::vector<TalkingDataEvent> eventCache;
  static bool isInit;

  static void Init(const std::string& appId, const std::string& channelId);
  // Forwarded once started; queued before.
  static void OnEvent(const std::string& eventId, const AnalyticsParams& parameters);
  // The start reply of the Java side: forwards the queued events in order.
  static void onInitSuc();

  // The analytics SDK's device id, asked once; an empty answer becomes the
  // MD5 of the device's unique identifier.
  static std::string GetDeviceId();
  static std::string GetOAID();

  static void Reset();

 private:
  static TalkingData_Android td_android;
  static TalkingData_iOS td_ios;
  static std::string deviceId;
  static std::string oaid;
};
