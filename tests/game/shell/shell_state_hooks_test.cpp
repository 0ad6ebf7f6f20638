// What the shell answers when the state store reaches up: failures go to the
// crash report (a handled exception in the log until there is a reporter),
// and the steps that belong to screens not built yet say so.
#include "game/shell/shell_state_hooks.h"

#include <gtest/gtest.h>

#include "game/state/file_manager.h"
#include "support/runtime_fixture.h"

namespace {

class ShellStateHooksTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    FileManager::ResetForTests();
    InstallShellStateHooks();
  }
  void TearDown() override {
    SetStateHooks(nullptr);
    FileManager::ResetForTests();
    RuntimeTest::TearDown();
  }
};

TEST_F(ShellStateHooksTest, ASaveThatFailsItsCheckIsReportedAsAHandledException) {
  FileManager::testError = true;
  EXPECT_FALSE(FileManager::WriteFile("Setting", R"({"keys":[],"values":[]})"));
  EXPECT_EQ(CountLogs(engine::LogType::Exception, "AES_Setting: Encrypt"), 1);
  // Later writes are refused at once: nothing more to report.
  EXPECT_FALSE(FileManager::WriteFile("Guide", R"({"keys":[],"values":[]})"));
  EXPECT_EQ(CountLogs(engine::LogType::Exception, "AES_"), 1);
}

TEST_F(ShellStateHooksTest, StepsOfScreensNotBuiltYetSaySo) {
  struct Case {
    const char* what;
    void (*call)();
    const char* line;
  };
  const Case cases[] = {
      {"analysis toast", [] { Hooks().AnalyzeTip("C1001"); }, "C1001"},
  };
  for (const auto& c : cases) {
    int before = CountLogs(engine::LogType::Warning, "not built yet");
    c.call();
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "not built yet") - before, 1) << c.what;
    EXPECT_GE(CountLogs(engine::LogType::Warning, c.line), 1) << c.what;
  }
}

}  // namespace
