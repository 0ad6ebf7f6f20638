#pragma once
// The SDK layer's text-keyed event bus. Main thread only: work finished on
// another thread goes through Z_SDK::Loom before it sends.
//
// A send walks the name's registrations in order; registrations added by a
// handler are reached in the same send, removed ones are skipped from then on
// and the others are all called. Each handler's exception is logged and the
// send goes on. Registrations whose owner is gone (or was never set), or
// whose handlers are missing or unbound, are never called and are pruned.
#include <any>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/events/delegate.h"
#include "core/events/event_center_name.h"
#include "core/events/event_owner.h"

namespace Z_SDK {

using EventAction = core::Delegate<void(const std::any&)>;
using EventAction0 = core::Delegate<void()>;

// One registration; exactly one of the handlers is set.
struct EventStruct {
  core::EventOwner regTaget;
  EventAction action;
  EventAction0 action2;
  friend bool operator==(const EventStruct& a, const EventStruct& b) {
    return a.regTaget == b.regTaget && a.action == b.action && a.action2 == b.action2;
  }
};

class EventCenter {
 public:
  EventCenter() = delete;

  // Appends a registration; a handler not bound to an object (a free
  // function) is refused with an error line.
  static void AddEvent(core::EventOwner regTaget, std::string_view Name, EventAction action);
  static void AddEvent(core::EventOwner regTaget, std::string_view Name, EventAction0 action2);
  static void AddEvent(core::EventOwner regTaget, EventCenterName Name, EventAction action);
  static void AddEvent(core::EventOwner regTaget, EventCenterName Name, EventAction0 action2);

  // Replaces every registration of the name, whatever their owners.
  static void SetEvent(core::EventOwner regTaget, std::string_view Name, EventAction action);
  static void SetEvent(core::EventOwner regTaget, std::string_view Name, EventAction0 action2);
  static void SetEvent(core::EventOwner regTaget, EventCenterName Name, EventAction action);
  static void SetEvent(core::EventOwner regTaget, EventCenterName Name, EventAction0 action2);

  // Removes every registration of the owner from every event.
  static void RemoveEvent(core::EventOwner regTaget);

  static void SendEvent(std::string_view Name, const std::any& args = {});
  static void SendEvent(EventCenterName Name, const std::any& args = {});

  // Live registrations of the name (not yet removed); for tests and tools.
  static size_t Count(std::string_view Name);
  // Whether the name has a list (made by its first registration).
  static bool HasList(std::string_view Name);
  // Forgets every registration and list; for tests.
  static void Clear();

  static constexpr const char* kUnboundHandlerError =
      "EventCenter ->A callback function cannot be a static function.";
};

}  // namespace Z_SDK
