#pragma once
// Now for the game's clocks (stamina, analyses, video windows, sign-in): the
// trusted base the boot stored plus the whole seconds since start. Until a
// base is stored it is the SDK's own now, never a base of 0.
#include <cstdint>

int64_t GameClockNow();
