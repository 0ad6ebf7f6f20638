#pragma once
// The game booted headless for a test: the first scene, the game's bundles
// and the test bundles of tests/game/shell/bundles, a fresh state store and
// data folder, a manual clock. The trusted clock is set by the test (no time
// source is asked).
#include <functional>
#include <string>

#include "engine/game_object.h"
#include "support/runtime_fixture.h"

class UIRoot;
class GameManager;

namespace shell_testing {

class ShellTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the first scene. With `serverTime` the trusted clock already has
  // that time (its arrival is handled in the first frames).
  void Boot(int64_t serverTime = 1700000000, bool timeKnown = true);
  // Boots and steps until the title screen is shown and idle.
  void BootToTitle();
  // Steps frames until `done` holds; false after `maxSeconds` of game time.
  bool StepUntil(const std::function<bool()>& done, double maxSeconds = 20);
  // Steps exactly `seconds` of game time in frames of 1/60 s (the last one
  // shorter).
  void Seconds(double seconds);

  // An active object anywhere in the scene by name (breadth first).
  engine::GameObject* Find(const std::string& name) const;
  bool Shown(const std::string& name) const {
    engine::GameObject* o = Find(name);
    return o && o->activeInHierarchy();
  }
  UIRoot& root() const;
  GameManager& manager() const;
  // Alpha of the image on the named object.
  float ImageAlpha(const std::string& name) const;

  // The maker's web host handed to the boot (empty: none).
  std::string webHost;
  // The bundles the boot loads.
  std::string bundlesFolder = SHELL_TEST_BUNDLES;
};

}  // namespace shell_testing
