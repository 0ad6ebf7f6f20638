/*
 * Puts a queue and an id cache in front of the Android bridge. OnEvent stores events until
 * onInitSuc sets isInit, and from then on passes them straight through. Calling Init does not open
 * the gate by itself; only the start reply does. In the editor events are neither sent nor queued.
 */
#include "sdk/talking_data_ga.h"

#include "core/sdk_tools_channel.h"
#include "engine/application.h"
#include "engine/debug.h"

std::vector<TalkingDataEvent> TalkingDataGA::eventCache;
bool TalkingDataGA::isInit = false;
TalkingData_Android TalkingDataGA::td_android;
TalkingData_iOS TalkingDataGA::td_ios;
std::string TalkingDataGA::deviceId;
std::string TalkingDataGA::oaid;

void TalkingDataGA::Init(const std::string& appId, const std::string& channelId) {
  if (engine::Application::isEditor()) return;
  td_android.Init(appId, channelId);
}

void TalkingDataGA::OnEvent(const std::string& eventId, const AnalyticsParams& parameters) {
  if (engine::Application::isEditor()) return;
  if (isInit) {
    td_android.OnEvent(eventId, parameters);
    return;
  }
  // With 500 events waiting, the next one removes the first and the size stays at 500.
  if (eventCache.size() >= kMaxCachedEvents) {
    engine::Debug::LogWarning("TalkingData not started: dropped the oldest waiting event " +
                              eventCache.front().eventID);
    eventCache.erase(eventCache.begin());
  }
  eventCache.push_back({eventId, parameters});
}

void TalkingDataGA::onInitSuc() {
  // Must come before the replay: OnEvent would otherwise put each waiting event back into the
  // queue.
  isInit = true;
  // Taken out first: a second start reply replays nothing twice.
  std::vector<TalkingDataEvent> waiting;
  waiting.swap(eventCache);
  for (auto& e : waiting) OnEvent(e.eventID, e.parameters);
}

std::string TalkingDataGA::GetDeviceId() {
  if (!deviceId.empty()) return deviceId;
  if (!engine::Application::isEditor()) deviceId = td_android.GetDeviceId();
  // Covers the editor, where the bridge is not asked; elsewhere the bridge already falls back to
  // this same hash.
  if (deviceId.empty()) deviceId = Z_SDK::Tools::md5(engine::SystemInfo::deviceUniqueIdentifier());
  return deviceId;
}

std::string TalkingDataGA::GetOAID() {
  // An empty answer leads to another request here, but the bridge has cached it and does not ask
  // Java again.
  if (oaid.empty()) oaid = td_android.GetOAID();
  return oaid;
}

void TalkingDataGA::Reset() {
  eventCache.clear();
  isInit = false;
  deviceId.clear();
  oaid.clear();
  TalkingData_Android::Reset();
}
