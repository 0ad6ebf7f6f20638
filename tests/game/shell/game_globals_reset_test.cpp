/*
 * Checks that ResetGameGlobalsForTests() returns the developer flag to the value the build was
 * compiled with.
 */
#include "game/shell/game_globals_reset.h"

#include <gtest/gtest.h>

#include "game/shell/window_start.h"
#include "support/runtime_fixture.h"

namespace {

#ifdef ZK_DEVELOPER_BUILD
constexpr bool kDeveloperFlavour = true;
#else
constexpr bool kDeveloperFlavour = false;
#endif

using GameGlobalsReset = testing_support::RuntimeTest;

TEST_F(GameGlobalsReset, TheDeveloperFlagGoesBackToTheBuildsOwnValue) {
  // Whichever flavour is built, one of these two values differs from its own, so the reset has
  // something to undo.
  for (bool changed : {true, false}) {
    Window_Start::DeveloperBuild() = changed;
    ResetGameGlobalsForTests();
    EXPECT_EQ(Window_Start::DeveloperBuild(), kDeveloperFlavour) << "after setting it " << changed;
  }
}

}  // namespace
