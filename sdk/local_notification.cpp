#include "sdk/local_notification.h"

#include "engine/debug.h"
#include "platform/java_layer.h"
#include "sdk/android_java_class_mgr.h"

void LocalNotification::SendNotification(int id, int32_t delaySeconds, const std::string& title,
                                         const std::string& message) {
  if (!AndroidJavaClassMgr::Instance().IsMessageNotificationServiceOpen()) {
    engine::Debug::Log("===本地通知未开启===");
    return;
  }
  platform::JavaLayer::Get().Call(
      kNotificationClass, "SendNotification",
      {std::to_string(id), std::to_string(delaySeconds), title, message});
}

void LocalNotification::CancelNotification(int id) {
  platform::JavaLayer::Get().Call(kNotificationClass, "CancelNotification", {std::to_string(id)});
}

void LocalNotification::SendTestNotification() {
  engine::Debug::Log("=== 发送测试通知 ===");
}
