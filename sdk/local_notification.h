#pragma once
// Local notifications of the device. Scheduling and cancelling go to the
// Java layer's notification helper (the platform stand-in records them;
// nothing is delivered on this system). The component on the persistent
// object "[LocalNotification]" receives the Java layer's report of a tapped
// notification and hands the ids to the click hook, one a frame.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"

class LocalNotification : public engine::Behaviour {
  ZK_COMPONENT(LocalNotification, engine::Behaviour)
 public:
  template <class B>
  static void Bind(engine::TypeBuilder<B>& b) {
    b.Message("NotificationClick", &LocalNotification::NotificationClick);
  }

  static constexpr const char* kNotificationClass = "com.zelkor.sdk.LocalNotification";
  static constexpr const char* kObjectName = "[LocalNotification]";

  // Accepted (0) when the app's notifications are on; otherwise only the
  // log "===本地通知未开启===" (also 0).
  static int SendNotification(int id, int32_t delaySeconds, const std::string& title,
                              const std::string& message);
  static void CancelNotification(int id);
  static void SendTestNotification();

  // Called with a tapped notification's id; none by default.
  static std::function<void(int)> OnNotificationClick;
  // Tapped ids not yet handed to the hook, the last tapped on top.
  static const std::vector<int>& PendingClicks();

  // The receiver, made on first use while the application plays.
  static LocalNotification* Instance();

  // The Java layer's report of a tap: the id as text (0 when not a number).
  void NotificationClick(const std::string& id);
  void Update() override;
  void OnDestroy() override;

  // For tests: no hook, no pending taps, no receiver kept.
  static void ResetForTests();
};
