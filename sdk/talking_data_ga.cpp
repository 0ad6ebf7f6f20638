#include "sdk/talking_data_ga.h"

#include "core/sdk_tools_channel.h"
#include "engine/application.h"
#include "platform/java_layer.h"

std::vector<TalkingDataEvent> TalkingDataGA::eventCache;
bool TalkingDataGA::isInit = false;
std::string TalkingDataGA::deviceId;

std::string TalkingDataGA::GetDeviceId() {
  if (!deviceId.empty()) return deviceId;
  std::string id;
  const std::string channel = Z_SDK::Tools::ChannelName();
  const bool asksJava = !engine::Application::isEditor() &&
                        engine::Application::platform() == engine::RuntimePlatform::Android &&
                        channel != "Honor" && channel != "HuaWei";
  if (asksJava)
    id = platform::JavaLayer::AsString(
        platform::JavaLayer::Get().Call(TALKINGDATA_CLASS, "getDeviceId"));
  if (id.empty()) id = Z_SDK::Tools::md5(engine::SystemInfo::deviceUniqueIdentifier());
  deviceId = id;
  return deviceId;
}

void TalkingDataGA::OnEvent(const std::string& eventId, const AnalyticsParams& parameters) {
  // Forwarding to the started SDK comes with the analytics bridge; until the
  // start reply every event waits here in order.
  eventCache.push_back({eventId, parameters});
}

void TalkingDataGA::Reset() {
  eventCache.clear();
  isInit = false;
  deviceId.clear();
}
