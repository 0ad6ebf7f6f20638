#pragma once
// The one place where the game plugs into the program. The game's boot fills
// the entry (a GameEntryRegistrar in one of its .cpp files is enough); the
// program calls it once the runtime and the application facts are set up.
// Without an entry the program shows its demo layout.
#include <functional>
#include <string>

#include "app/game_options.h"

namespace app {

// Builds the first scene. Returns false when the game cannot start; the
// program then exits with an error.
using GameEntry = std::function<bool(const GameOptions&)>;

void SetGameEntry(GameEntry entry);
bool HasGameEntry();
// Calls the entry; false when there is none or it failed (exceptions are
// caught and logged).
bool RunGameEntry(const GameOptions& options);

struct GameEntryRegistrar {
  explicit GameEntryRegistrar(GameEntry entry) { SetGameEntry(std::move(entry)); }
};

}  // namespace app
