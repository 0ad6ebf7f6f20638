#pragma once
// Local notifications of the device. Scheduling and cancelling go to the
// Java layer's notification helper (the platform stand-in records them).
#include <cstdint>
#include <string>

class LocalNotification {
 public:
  static constexpr const char* kNotificationClass = "com.zelkor.sdk.LocalNotification";
  static void SendNotification(int id, int32_t delaySeconds, const std::string& title,
                               const std::string& message);
  static void CancelNotification(int id);
  static void SendTestNotification();
};
