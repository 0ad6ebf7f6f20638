#pragma once
// Posts a notification of the state store (RefreshHP, RefreshRedIcon, ...)
// on the game's notification bus.
#include <string>

void PostStateNotification(const std::string& name);
