/*
 * Drives DevelopeManager through its static entry points and its single instance, on the shared
 * DevPanelTest fixture. The tests feed it log lines and key presses by hand, then read back a
 * callback, the runtime's time scale or a flag. The dev flag, the log callback and the time scale
 * are global state, so the tests set them before the calls that depend on them.
 */
#include <string>
#include <vector>

#include "app/dev_gui_pass.h"
#include "dev_fixture.h"
#include "engine/input.h"

namespace Z_SDK::Tools {
extern bool dev;
}

using Zelkor::Develope::DevelopeManager;

TEST_F(DevPanelTest, OnlyErrorsOfDeveloperBuildsReachTheLogCallback) {
  std::vector<std::string> got;
  DevelopeManager::OnLogCallback = [&](const std::string& s) { got.push_back(s); };
  // Two conditions are covered one at a time: e1 has the right type but dev is off, w and x come
  // with dev on but the wrong type. Just e2 meets both, and its trace is not part of the text
  // handed on.
  Z_SDK::Tools::dev = false;
  DevelopeManager::LogCallback("e1", "", engine::LogType::Error);
  Z_SDK::Tools::dev = true;
  DevelopeManager::LogCallback("w", "", engine::LogType::Warning);
  DevelopeManager::LogCallback("x", "", engine::LogType::Exception);
  DevelopeManager::LogCallback("e2", "trace", engine::LogType::Error);
  Z_SDK::Tools::dev = false;
  EXPECT_EQ(got, (std::vector<std::string>{"<color=red>e2</color>"}));
}

TEST_F(DevPanelTest, EditorKeysChangeTheTimeScaleWithinItsBounds) {
  // The bounds show in two rows: 80 stops at 100 and 0.015 stops at 0.01. A is a key with no
  // effect, so 3 stays 3.
  struct Case {
    double before;
    engine::KeyCode key;
    double after;
  } cases[] = {
      {1, engine::KeyCode::Period, 2},  {80, engine::KeyCode::Period, 100},
      {1, engine::KeyCode::Comma, 0.5}, {0.015, engine::KeyCode::Comma, 0.01},
      {7, engine::KeyCode::Slash, 1},   {3, engine::KeyCode::M, 0.1},
      {3, engine::KeyCode::A, 3},
  };
  for (const auto& c : cases) {
    rt().set_timeScale(c.before);
    engine::Input::SetKey(c.key, true);
    DevelopeManager::EditorCheatUpdate();
    // Releasing the key and ending the input frame keeps one row's press from counting in the next
    // row.
    engine::Input::SetKey(c.key, false);
    engine::Input::EndFrame();
    EXPECT_DOUBLE_EQ(rt().timeScale(), c.after) << engine::KeyCodeName(c.key);
  }
}

TEST_F(DevPanelTest, InitIfNeedStartsItsRoutineOncePerRun) {
  auto* manager = DevelopeManager::Instance();
  ASSERT_NE(manager, nullptr);
  manager->InitIfNeed();
  manager->InitIfNeed();
  EXPECT_TRUE(DevelopeManager::initialised);
  Frames(2);
}

// A developer build links the tools in; the game's boot then starts them
// through the program's hook.
TEST_F(DevPanelTest, TheBootHookMakesTheManager) {
  ASSERT_FALSE(DevelopeManager::Exists());
  app::BootDevTools();
  EXPECT_TRUE(DevelopeManager::Exists());
}
