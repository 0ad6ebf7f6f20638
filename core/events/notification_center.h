#pragma once
// The game's observer bus: widgets observe state changes by notification
// name and leave by owner (NotifBase does it for its subclasses).
#include "core/events/notification_name.h"
#include "core/events/observer_bus.h"

using NotCenterStruct = core::NotCenterStruct;

class NotificationCenter : public core::ObserverBus<NotificationName> {
 public:
  static NotificationCenter& Instance();
  // A fresh bus in place of the current one; for tests.
  static void ResetForTesting();
};
