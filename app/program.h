#pragma once
// Sets up the runtime and the application facts from the options, starts the
// game (or the demo) and runs it to the end in the chosen front-end.
#include "app/program_options.h"

namespace app {

// The program's exit code.
int RunProgram(const ProgramOptions& options);

// The facts the game reads (folders, language, screen, frame rate) from the
// options. Creates the data folder; false with a message when it cannot.
bool ApplyOptionsToFacts(const GameOptions& options, std::string& error);

}  // namespace app
