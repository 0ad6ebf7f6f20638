#pragma once
// What the program shows when no game is plugged in: the demo layout of the
// content folder.
#include <string>

#include "app/game_options.h"

namespace app {

bool LoadDemoScene(const GameOptions& options, std::string& error);

}  // namespace app
