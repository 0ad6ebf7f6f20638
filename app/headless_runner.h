#pragma once
// Runs the game without a window: a script, a number of frames, or on until
// the game quits (or the program is interrupted).
#include "app/program_options.h"

namespace app {

int RunHeadless(const ProgramOptions& options);

}  // namespace app
