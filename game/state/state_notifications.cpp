#include "game/state/state_notifications.h"

void PostStateNotification(const std::string& name) { (void)name; }
