#pragma once
// The script driver's view of the canvas: where objects are on screen, the
// text under them, pointer input and off-screen drawing.
#include "app/script_driver.h"

namespace app {

ScriptHooks MakeCanvasHooks();

// The centre of the object's rect in screen pixels (top left origin);
// nullopt for objects off the canvas.
std::optional<engine::Vector2f> ScreenCentre(engine::GameObject& object);
// The first text on or under the object, active ones first.
std::optional<std::string> TextUnder(engine::GameObject& object);

// A pointer press or release at a screen pixel (top left origin), from the
// window or the script driver.
void FeedPointer(engine::Vector2f screen_point, bool down);

}  // namespace app
