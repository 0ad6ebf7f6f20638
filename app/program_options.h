#pragma once
// The detective program's command line.
#include <optional>
#include <string>
#include <vector>

#include "app/game_options.h"

namespace app {

struct ProgramOptions {
  GameOptions game;
  std::string script;                 // --script FILE
  std::optional<long> frames;         // --frames N
  std::optional<long> kill_at_frame;  // --kill-at-frame N: SIGKILL after frame N (crash tests)
  std::string font;                   // --font FILE
  bool mute = false;
  bool demo = false;  // --demo: the runtime's demo layout, not the game
};

struct CommandLineResult {
  ProgramOptions options;
  // Set when the program should stop at once (help, version, a bad option).
  std::optional<int> exit_code;
  std::string output;  // text for standard output (help, version)
  std::string error;   // text for standard error
};

// args[0] is the program name.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args);

// The user's data folder for the game: $XDG_DATA_HOME/detective, else
// ~/.local/share/detective, else ./detective-data.
std::string DefaultDataFolder();
// The content the program was built with, and the bundles built from it.
std::string DefaultContentFolder();
std::string DefaultBundlesFolder();
std::string ProgramVersion();

}  // namespace app
