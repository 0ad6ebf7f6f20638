#include "app/canvas_hooks.h"

#include "app/dev_gui_pass.h"
#include "app/offscreen.h"
#include "engine/application.h"
#include "engine/input.h"
#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/text.h"

namespace app {

void FeedPointer(engine::Vector2f p, bool down) {
  // The developer tools' panels take the pointer over them, except the end
  // of a press the game already has.
  if (FeedDevGuiPointer(p.x, p.y, down) && !engine::Input::GetMouseButton(0)) return;
  // The engine counts screen y from the bottom, as the original engine does.
  engine::Input::SetPointer({p.x, static_cast<float>(engine::Screen::height()) - p.y}, down);
}

std::optional<engine::Vector2f> ScreenCentre(engine::GameObject& object) {
  auto* rect = engine::RectTransform::Of(&object);
  if (!rect) return std::nullopt;
  auto c = rect->GetWorldCorners();
  float x = (c[0].x + c[2].x) / 2, y = (c[0].y + c[2].y) / 2;
  return engine::Vector2f{x, static_cast<float>(engine::Screen::height()) - y};
}

std::optional<std::string> TextUnder(engine::GameObject& object) {
  // An active text first; a hidden one still answers, as its text is set.
  auto* text = object.GetComponentInChildren<engine::Text>(false);
  if (!text) text = object.GetComponentInChildren<engine::Text>(true);
  if (!text) return std::nullopt;
  return text->text();
}

ScriptHooks MakeCanvasHooks() {
  ScriptHooks hooks;
  hooks.pointer = FeedPointer;
  hooks.screen_centre = ScreenCentre;
  hooks.text_under = TextUnder;
  hooks.screen_size = [] {
    return engine::Vector2f{static_cast<float>(engine::Screen::width()),
                            static_cast<float>(engine::Screen::height())};
  };
  hooks.screenshot = [](const std::string& file) -> std::optional<std::string> {
    int missing = 0;
    if (auto error = SaveScreenshot(file, engine::Screen::width(), engine::Screen::height(), &missing))
      return "cannot be written: " + *error;
    // A sprite the layout names is in no bundle: the shot is kept to look at.
    if (missing > 0)
      return std::to_string(missing) + " pixels show the missing-sprite colour (the shot is kept)";
    return std::nullopt;
  };
  return hooks;
}

}  // namespace app
