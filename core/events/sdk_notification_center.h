#pragma once
// The SDK package's own observer bus, with its two-member notification list.
#include "core/events/notification_name.h"
#include "core/events/observer_bus.h"

namespace Zelkor::SDK {

using NotCenterStruct = core::NotCenterStruct;

class NotificationCenter : public core::ObserverBus<NotificationName> {
 public:
  static NotificationCenter& Instance();
  static void ResetForTesting();
};

}  // namespace Zelkor::SDK
