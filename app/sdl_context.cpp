/*
 * Starts SDL_ttf and SDL_image on the first call and repeats that answer afterwards: a font
 * failure gives false, missing PNG support only a warning.
 */
#include "app/sdl_context.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/debug.h"

namespace app {

bool EnsureSdlDrawing() {
  static const bool ok = [] {
    if (TTF_Init() != 0) {
      engine::Debug::LogWarning(std::string("SDL_ttf: ") + TTF_GetError());
      return false;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
      engine::Debug::LogWarning(std::string("SDL_image: ") + IMG_GetError());
    return true;
  }();
  return ok;
}

}  // namespace app
