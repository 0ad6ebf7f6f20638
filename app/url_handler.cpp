/*
 * Builds the callback for opened links: both variants log the address, and the window's also asks
 * SDL to open it, warning on failure.
 */
#include "app/url_handler.h"

#include <SDL.h>

#include "engine/debug.h"

namespace app {

engine::Application::UrlHandler MakeUrlHandler(bool window) {
  if (!window) return [](const std::string& url) { engine::Debug::Log("open URL: " + url); };
  return [](const std::string& url) {
    engine::Debug::Log("open URL: " + url);
    if (SDL_OpenURL(url.c_str()) != 0)
      engine::Debug::LogWarning("no browser opened " + url + ": " + SDL_GetError());
  };
}

}  // namespace app
