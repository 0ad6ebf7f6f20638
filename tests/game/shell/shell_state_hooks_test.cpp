// What the shell answers when the state store reaches up: failures go to the
// crash report (a handled exception in the log until there is a reporter),
// and the toast and the stamina guide go to the investigation layer.
#include "game/shell/shell_state_hooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/investigation_hooks.h"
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

TEST_F(ShellStateHooksTest, TheToastAndTheStaminaGuideReachTheInvestigationLayer) {
  InvestigationHooks saved = Investigation();
  std::vector<std::string> calls;
  Investigation().ShowAnalyzeTip = [&](const std::string& id) { calls.push_back("tip " + id); };
  Investigation().ShowGuideHP = [&] { calls.push_back("guide"); };
  Hooks().AnalyzeTip("C1001");
  Hooks().ShowGuideHP();
  EXPECT_EQ(calls, (std::vector<std::string>{"tip C1001", "guide"}));
  // Without the layer above nothing happens, and nothing fails.
  Investigation().ShowAnalyzeTip = nullptr;
  Investigation().ShowGuideHP = nullptr;
  Hooks().AnalyzeTip("C1001");
  Hooks().ShowGuideHP();
  EXPECT_EQ(calls.size(), 2u);
  Investigation() = saved;
}

}  // namespace
