#pragma once
// The game booted to its title screen for the screens' tests: the canvas,
// the window manager and the state store are up, sound is on. Tests set the
// counters and open the screens they look at; the game clock's base is set
// by hand.
#include <string>

#include "engine/game_object.h"
#include "engine/text.h"
#include "game/shell/game_manager.h"
#include "game/shell/window_manager.h"
#include "game/state/game_data_manager.h"
#include "shell_fixture.h"

namespace shell_testing {

class ScreenTest : public ShellTest {
 protected:
  void SetUp() override;

  GameManager& gm() { return *GameManager::Instance(); }
  // The game clock's now: the base set here plus the seconds since start.
  void SetNow(int64_t now);
  int64_t Now() const;
  // The text of the object at the path below `root` (empty when missing).
  static std::string TextAt(engine::GameObject* root, const std::string& path);
  static bool ShownAt(engine::GameObject* root, const std::string& path);
  // Presses the button at the path below `root` as a tap would.
  static void Press(engine::GameObject* root, const std::string& path);
  // Loads case 1's slot and makes it the current case, without its scene.
  void EnterCase1();
};

}  // namespace shell_testing
