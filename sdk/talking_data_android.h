#pragma once
// The Android side of TalkingData: one object of the Java class
// com.zelkor.talkingdata.TalkingDataAG. Every call is skipped off Android,
// inside the editor and on the Honor and HuaWei channels, whose stores do
// not allow the SDK. A Java exception is logged and the call counts as skipped.
#include <optional>
#include <string>

#include "platform/java_layer.h"
#include "sdk/analytics_event.h"

class TalkingData_Android {
 public:
  static constexpr const char* TALKINGDATA_CLASS = "com.zelkor.talkingdata.TalkingDataAG";

  void Init(const std::string& appId, const std::string& channelId);
  // Asked once; an empty answer (or no Java at all) gives the MD5 of the
  // device's unique identifier.
  std::string GetDeviceId();
  // Asked once; "" where Java is not asked.
  std::string GetOAID();
  // Skipped while the Java object does not exist or without parameters.
  void OnEvent(const std::string& eventId, const AnalyticsParams& parameters);
  void SetGlobalKV(const std::string& key, const AnalyticsValue& val);
  void RemoveGlobalKV(const std::string& key);

  // The parameters as the Java map gets them: texts as String, anything
  // else as a Double of its decimal text.
  static platform::JavaHashMap ToHashMap(const AnalyticsParams& parameters);
  static platform::JavaBoxed Box(const AnalyticsValue& value);

  // For tests: no Java object, no cached ids.
  static void Reset();

 private:
  static bool Skipped();
  // Makes the Java object when missing; false when that fails.
  static bool MakeObject();
  static std::optional<platform::JavaValue> Call(const std::string& method,
                                                 std::vector<std::string> args,
                                                 platform::JavaHashMap map = {});

  static bool talkingdataClass;
  static std::optional<std::string> deviceId;
  static std::optional<std::string> oaid;
};

// The iOS twin: no SDK on this build, only the device id.
class TalkingData_iOS {
 public:
  void Init(const std::string&, const std::string&) {}
  std::string GetDeviceId();
  void OnEvent(const std::string&, const AnalyticsParams&) {}
  void SetGlobalKV(const std::string&, const AnalyticsValue&) {}
  void RemoveGlobalKV(const std::string&) {}

 private:
  std::string deviceId;
};
