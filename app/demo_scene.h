#pragma once
// What the program shows when no game is plugged in: the demo layout of the
// content folder (demo/demo_layout.json), with a little behaviour so taps
// and keys do something a script can check.
#include <memory>
#include <string>

#include "app/game_options.h"

namespace engine {
class GameObject;
struct Sprite;
}  // namespace engine

namespace app {

// The demo's sprites: content/demo/sprites/NAME.png when there, else frames
// drawn here for "panel_bg" and "button_bg"; nullptr for other names.
std::shared_ptr<engine::Sprite> DemoSprite(const std::string& content_folder,
                                           const std::string& name);

// Instantiates the demo layout; nullptr with `error` set when it is missing
// or unsound.
engine::GameObject* LoadDemoLayout(const std::string& content_folder, std::string& error);
bool LoadDemoScene(const GameOptions& options, std::string& error);

}  // namespace app
