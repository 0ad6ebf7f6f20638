#pragma once
// Posts a notification of the state store on the game's observer bus.
#include "core/events/notification_name.h"

void PostStateNotification(NotificationName name);
