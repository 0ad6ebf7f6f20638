/*
 * Schedules and cancels device notifications through static calls to the Java layer, and brings
 * taps back to the game. A tap arrives as a message to the component, is put on a static stack,
 * and is handed to OnNotificationClick by Update. The stack does not belong to the component, so
 * taps outlive it and wait until a hook is set.
 */
#include "sdk/local_notification.h"

#include "core/helpers/engine_extensions.h"
#include "core/sdk_tools_channel.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "platform/java_layer.h"

ZK_REGISTER_COMPONENT(LocalNotification);

std::function<void(int)> LocalNotification::OnNotificationClick;

namespace {
engine::Ref<LocalNotification>& Slot() {
  static engine::Ref<LocalNotification> slot;
  return slot;
}
std::vector<int>& Clicks() {
  static std::vector<int> clicks;
  return clicks;
}
}  // namespace

// Looks for the kept receiver, then for an object of that name, and creates only what is missing.
// Gives null when none is kept and the application is not playing.
LocalNotification* LocalNotification::Instance() {
  auto& slot = Slot();
  if (slot) return slot.get();
  if (!engine::Application::isPlaying()) return nullptr;
  engine::GameObject* object = engine::GameObject::Find(kObjectName);
  if (!object) {
    object = engine::GameObject::Create(kObjectName);
    engine::DontDestroyOnLoad(object);
  }
  LocalNotification* receiver = object->GetComponent<LocalNotification>();
  if (!receiver) receiver = object->AddComponent<LocalNotification>();
  slot = receiver;
  return receiver;
}

const std::vector<int>& LocalNotification::PendingClicks() {
  return Clicks();
}

int LocalNotification::SendNotification(int id, int32_t delaySeconds, const std::string& title,
                                        const std::string& message) {
  // Called for its effect: the receiver should exist before a tap can be reported.
  Instance();
  if (!Z_SDK::Tools::IsNotificationOpen()) {
    engine::Debug::Log("===本地通知未开启===");
    return 0;
  }
  platform::JavaLayer::Get().Call(
      kNotificationClass, "SendNotification",
      {std::to_string(id), std::to_string(delaySeconds), title, message});
  return 0;
}

void LocalNotification::CancelNotification(int id) {
  Instance();
  platform::JavaLayer::Get().Call(kNotificationClass, "CancelNotification", {std::to_string(id)});
}

void LocalNotification::SendTestNotification() {
  Instance();
  engine::Debug::Log("=== 发送测试通知 ===");
}

void LocalNotification::NotificationClick(const std::string& id) {
  engine::Debug::Log("==NotificationClick===:" + id);
  Clicks().push_back(EngineExtensions::ToInt(id, 0));
}

void LocalNotification::Update() {
  auto& clicks = Clicks();
  // Without a hook the taps stay on the stack. With one, taps 1, 2, 3 are delivered as 3, 2, 1
  // over three frames.
  if (clicks.empty() || !OnNotificationClick) return;
  int id = clicks.back();
  // Removed before the hook runs, so a hook that throws is not given the same id again.
  clicks.pop_back();
  // A copy: the hook may replace itself.
  auto hook = OnNotificationClick;
  hook(id);
}

void LocalNotification::OnDestroy() {
  // Only the kept receiver clears the slot; destroying another instance leaves it alone.
  if (Slot().get() == this) Slot() = {};
}

void LocalNotification::ResetForTests() {
  OnNotificationClick = nullptr;
  Clicks().clear();
  Slot() = {};
}
