#pragma once
// SDL's keys as the engine's key codes.
#include <SDL_keycode.h>

#include <optional>

#include "engine/input.h"

namespace app {

std::optional<engine::KeyCode> KeyFromSdl(SDL_Keycode key);

}  // namespace app
