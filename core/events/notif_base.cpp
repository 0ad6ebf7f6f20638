/*
 * Removes a component's observers as it is destroyed; an override must call this one to keep that.
 */
#include "core/events/notif_base.h"

#include "core/events/notification_center.h"

ZK_REGISTER_COMPONENT(NotifBase);

void NotifBase::OnDestroy() { NotificationCenter::Instance().RemoveObserver(this); }
