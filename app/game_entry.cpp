/*
 * Keeps the one entry callable, replaced by each SetGameEntry, and turns an empty entry or an
 * exception into false.
 */
#include "app/game_entry.h"

#include <exception>

#include "engine/debug.h"

namespace app {

namespace {
// Built on first use, so registrars running during static initialisation find it constructed.
GameEntry& entry() {
  static GameEntry e;
  return e;
}
}  // namespace

void SetGameEntry(GameEntry e) {
  entry() = std::move(e);
}
bool HasGameEntry() {
  return static_cast<bool>(entry());
}

bool RunGameEntry(const GameOptions& options) {
  if (!entry()) return false;
  try {
    return entry()(options);
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
  } catch (...) {
    engine::Debug::LogException("unknown exception in the game's entry");
  }
  return false;
}

}  // namespace app
