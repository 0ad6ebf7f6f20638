/*
 * Translates an SDL key to the engine's code, by offset for letters, digits and function keys and
 * by a switch for the rest; other keys give nullopt.
 */
#include "app/sdl_keys.h"

namespace app {

std::optional<engine::KeyCode> KeyFromSdl(SDL_Keycode key) {
  using K = engine::KeyCode;
  // The offsets rely on both sides numbering these runs consecutively: SDLK_c is SDLK_a + 2 and
  // becomes A + 2. Keypad digits have SDL codes outside these ranges and end in the default.
  if (key >= SDLK_a && key <= SDLK_z)
    return static_cast<K>(static_cast<int>(K::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9)
    return static_cast<K>(static_cast<int>(K::Alpha0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12)
    return static_cast<K>(static_cast<int>(K::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return K::Escape;  // the phone's back key
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return K::Return;
    case SDLK_SPACE:
      return K::Space;
    case SDLK_BACKSPACE:
      return K::Backspace;
    case SDLK_TAB:
      return K::Tab;
    case SDLK_DELETE:
      return K::Delete;
    case SDLK_HOME:
    case SDLK_AC_HOME:
      return K::Home;
    case SDLK_MENU:
    case SDLK_APPLICATION:
      return K::Menu;
    case SDLK_UP:
      return K::UpArrow;
    case SDLK_DOWN:
      return K::DownArrow;
    case SDLK_LEFT:
      return K::LeftArrow;
    case SDLK_RIGHT:
      return K::RightArrow;
    case SDLK_PERIOD:
      return K::Period;
    case SDLK_COMMA:
      return K::Comma;
    case SDLK_SLASH:
      return K::Slash;
    default:
      return std::nullopt;
  }
}

}  // namespace app
