#pragma once
// A fresh state store per test: empty save folder, content tables read from
// a folder of the test's choice (the shipped content by default), and the
// hooks recorded.
#include <string>
#include <vector>

#include "game/state/file_manager.h"
#include "game/state/game_data_assets.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "game/state/state_hooks.h"
#include "support/runtime_fixture.h"

namespace state_testing {

struct RecordingHooks : StateHooks {
  std::vector<std::string> reports;
  std::vector<std::string> points;
  void ReportHandledException(const std::string& name, const std::string& message,
                              const std::string&) override {
    reports.push_back(name + "|" + message);
  }
  void SetAnalyticsPoint(const std::string& key) override { points.push_back(key); }
};

inline std::string ShippedContent() { return std::string(ZK_SOURCE_DIR) + "/content/gamedatas"; }

class StateTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    FileManager::ResetForTests();
    GameDataManager::ResetForTests();
    LanguageManager::ResetForTests();
    GameDataAssets::UseFolder(ShippedContent());
    SetStateHooks(&hooks);
  }
  void TearDown() override {
    SetStateHooks(nullptr);
    GameDataAssets::UseFolder("");
    LanguageManager::ResetForTests();
    GameDataManager::ResetForTests();
    FileManager::ResetForTests();
    RuntimeTest::TearDown();
  }
  std::string SaveBytes(const std::string& name) const;
  void PutFile(const std::string& name, const std::string& bytes) const;
  // The "Setting" file as the game reads it back.
  std::string SettingOnDisk() const { return FileManager::ReadFile("Setting"); }

  RecordingHooks hooks;
};

}  // namespace state_testing
