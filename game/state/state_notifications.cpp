/*
 * Passes a state notification on to the shared NotificationCenter instance.
 */
#include "game/state/state_notifications.h"

#include "core/events/notification_center.h"

void PostStateNotification(NotificationName name) {
  NotificationCenter::Instance().DoNotificationCenter(name);
}
