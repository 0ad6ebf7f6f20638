#include "app/canvas_hooks.h"

#include "app/offscreen.h"
#include "engine/application.h"

namespace app {

void FeedPointer(engine::Vector2f p, bool down) {
  // The engine counts screen y from the bottom, as the original engine does.
  engine::Input::SetPointer({p.x, static_cast<float>(engine::Screen::height()) - p.y}, down);
}

ScriptHooks MakeCanvasHooks() {
  ScriptHooks hooks;
  hooks.pointer = FeedPointer;
  hooks.screen_size = [] {
    return engine::Vector2f{static_cast<float>(engine::Screen::width()),
                            static_cast<float>(engine::Screen::height())};
  };
  hooks.screenshot = [](const std::string& file) {
    return SaveScreenshot(file, engine::Screen::width(), engine::Screen::height());
  };
  return hooks;
}

}  // namespace app
