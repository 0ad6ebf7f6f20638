#pragma once
// The time members of the older SDK helper class: the game's own clock and
// two duration texts.
#include <cstdint>
#include <functional>
#include <string>

#include "core/date_time.h"

namespace Zelkor::SDK::Tools {

// The game's clock: the base the state store keeps plus the whole seconds
// since start.
int64_t Timestamp();
// Where the game's base comes from (the state store installs it).
void SetServerTimeBase(std::function<int64_t()> base);

Z_SDK::DateTime GetDateTime(int64_t timeStamp);
std::string FormatTime(int64_t value);
std::string GetTime(int time);

}  // namespace Zelkor::SDK::Tools
