#pragma once
// Builds the first scene: the game's root object and the canvas root. The
// program's entry calls it with the command line's options.
#include <string>

#include "app/game_options.h"

// Applies the options (channel, service hosts, bundle folder) and builds the
// scene; false with `error` set when the canvas root cannot be made.
bool BootGame(const app::GameOptions& options, std::string& error);
// The first scene's layout below the content folder.
inline constexpr const char* kFirstScenePath = "scene/UIRoot.json";
