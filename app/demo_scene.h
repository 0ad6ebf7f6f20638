#pragma once
// What the program shows when no game is plugged in: the demo layout of the
// content folder.
#include <string>

#include "app/game_options.h"

namespace app {

// The demo screen: a canvas with a background, a sliced panel, texts, a
// button, a faded badge and a masked strip.
void BuildDemoScene();
bool LoadDemoScene(const GameOptions& options, std::string& error);

}  // namespace app
