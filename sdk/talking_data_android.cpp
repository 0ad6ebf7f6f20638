/*
 * Forwards analytics calls to one Java object, after Skipped has ruled out platforms and channels
 * where it must not run. Init, GetDeviceId and GetOAID create the object when needed; OnEvent and
 * the global key calls do nothing until one of those has succeeded. The object flag and both ids
 * are static, so all instances of the bridge share them. Java calls go through Call, which turns a
 * std::exception into a logged error and an empty answer.
 */
#include "sdk/talking_data_android.h"

#include <fmt/format.h>

#include "core/sdk_tools_channel.h"
#include "engine/application.h"
#include "engine/debug.h"

namespace {
using platform::JavaLayer;

std::string DeviceHash() {
  return Z_SDK::Tools::md5(engine::SystemInfo::deviceUniqueIdentifier());
}
}  // namespace

bool TalkingData_Android::talkingdataClass = false;
std::optional<std::string> TalkingData_Android::deviceId;
std::optional<std::string> TalkingData_Android::oaid;

bool TalkingData_Android::Skipped() {
  if (engine::Application::platform() != engine::RuntimePlatform::Android) return true;
  if (engine::Application::isEditor()) return true;
  // Reached only on an Android device, so the channel is not asked for elsewhere.
  auto channel = Z_SDK::Tools::Channel();
  return channel == Z_SDK::ChannelID::Honor || channel == Z_SDK::ChannelID::HuaWei;
}

std::optional<platform::JavaValue> TalkingData_Android::Call(const std::string& method,
                                                             std::vector<std::string> args,
                                                             platform::JavaHashMap map) {
  try {
    // An empty map selects the plain call, so a method that needs a map must be given at least one
    // entry.
    if (map.empty()) return JavaLayer::Get().Call(TALKINGDATA_CLASS, method, std::move(args));
    return JavaLayer::Get().CallWithMap(TALKINGDATA_CLASS, method, std::move(args), std::move(map));
  } catch (const std::exception& e) {
    engine::Debug::LogError(fmt::format("TalkingData {0} failed: {1}", method, e.what()));
    return std::nullopt;
  }
}

bool TalkingData_Android::MakeObject() {
  // Only success is remembered: after a failed construction the next Init or id request tries
  // again.
  if (!talkingdataClass) talkingdataClass = Call("<init>", {}).has_value();
  return talkingdataClass;
}

void TalkingData_Android::Init(const std::string& appId, const std::string& channelId) {
  if (Skipped() || !MakeObject()) return;
  engine::Debug::Log("==TalkingDataSDK Init:" + appId + "  Channel" + channelId);
  Call("init", {appId, channelId});
}

std::string TalkingData_Android::GetDeviceId() {
  // An optional lets an empty answer count as asked. GetOAID relies on this, as it stores "" and
  // does not ask again.
  if (deviceId) return *deviceId;
  std::string id;
  if (!Skipped() && MakeObject()) {
    if (auto answer = Call("getDeviceId", {})) id = JavaLayer::AsString(*answer);
  }
  // The hash is cached like a real answer, so a Java object that becomes available later does not
  // change the id before Reset.
  if (id.empty()) id = DeviceHash();
  deviceId = id;
  return id;
}

std::string TalkingData_Android::GetOAID() {
  if (oaid) return *oaid;
  std::string id;
  if (!Skipped() && MakeObject()) {
    if (auto answer = Call("getOAID", {})) id = JavaLayer::AsString(*answer);
  }
  oaid = id;
  return id;
}

platform::JavaBoxed TalkingData_Android::Box(const AnalyticsValue& value) {
  if (auto* text = std::get_if<std::string>(&value)) return *text;
  // The integer goes through its decimal text to a double: 5 becomes "5" and then 5.0. Beyond 2^53
  // neighbouring integers can end up as the same double.
  return std::stod(std::to_string(std::get<int64_t>(value)));
}

platform::JavaHashMap TalkingData_Android::ToHashMap(const AnalyticsParams& parameters) {
  platform::JavaHashMap map;
  map.reserve(parameters.size());
  // Entries are appended in the order of the parameters, with no check for a key already present.
  for (auto& [key, value] : parameters) map.emplace_back(key, Box(value));
  return map;
}

void TalkingData_Android::OnEvent(const std::string& eventId, const AnalyticsParams& parameters) {
  // Does not call MakeObject: an event raised before the object exists is dropped here, and
  // waiting is left to TalkingDataGA.
  if (Skipped() || !talkingdataClass || parameters.empty()) return;
  Call("onEvent", {eventId}, ToHashMap(parameters));
}

void TalkingData_Android::SetGlobalKV(const std::string& key, const AnalyticsValue& val) {
  if (Skipped() || !talkingdataClass) return;
  // The boxed value rides in the map slot of the recorded call.
  Call("setGlobalKV", {key}, {{key, Box(val)}});
}

void TalkingData_Android::RemoveGlobalKV(const std::string& key) {
  if (Skipped() || !talkingdataClass) return;
  Call("removeGlobalKV", {key});
}

void TalkingData_Android::Reset() {
  talkingdataClass = false;
  deviceId.reset();
  oaid.reset();
}

std::string TalkingData_iOS::GetDeviceId() {
  // Held per instance, unlike the Android ids, so TalkingData_Android::Reset does not touch it.
  if (deviceId.empty()) deviceId = DeviceHash();
  return deviceId;
}
