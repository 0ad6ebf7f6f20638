/*
 * Wraps each test in a full reset of the global state that the game code shares: files, store,
 * language, hints, hooks and event centers. SetUp resets first and then connects the recorders;
 * TearDown disconnects them before resetting the singletons, with the runtime fixture set up first
 * and torn down last. Tests call GameDataManager::Init themselves, so they can place saves or
 * replace content beforehand.
 */
#pragma once
// A fresh state store per test: empty save folder, content tables read from
// a folder of the test's choice (the shipped content by default), and the
// hooks recorded.
#include <map>
#include <string>
#include <vector>

#include "core/events/event_center.h"
#include "core/events/notification_center.h"

#include "game/state/file_manager.h"
#include "game/state/game_data_assets.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "game/state/state_hooks.h"
#include "game/state/tip_manager.h"
#include "support/runtime_fixture.h"

namespace state_testing {

// Keeps reports as name|message and leaves out the third argument, so tests can compare the text
// exactly.
struct RecordingHooks : StateHooks {
  std::vector<std::string> reports;
  std::vector<std::string> points;
  void ReportHandledException(const std::string& name, const std::string& message,
                              const std::string&) override {
    reports.push_back(name + "|" + message);
  }
  void SetAnalyticsPoint(const std::string& key) override { points.push_back(key); }
};

inline std::string ShippedContent() {
  return std::string(ZK_SOURCE_DIR) + "/content/gamedatas";
}

class StateTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    FileManager::ResetForTests();
    GameDataManager::ResetForTests();
    LanguageManager::ResetForTests();
    TipManager::ResetForTests();
    GameDataAssets::UseFolder(ShippedContent());
    // The pointer refers to a member of this fixture, so TearDown has to clear it before the
    // object goes away.
    SetStateHooks(&hooks);
    NotificationCenter::ResetForTesting();
    Z_SDK::EventCenter::Clear();
    // Counts posts under the notification's name. The observers capture this, so they must not
    // outlive the test.
    for (auto name : {NotificationName::RefreshHP, NotificationName::RefreshGlod,
                      NotificationName::RefreshTipNum, NotificationName::RefreshTicketNum,
                      NotificationName::RefreshRedIcon})
      NotificationCenter::Instance().addObserver(
          [this, name](const std::any&) { ++posted[std::string(ToString(name))]; }, &hooks, name);
  }
  int Posted(const std::string& name) const {
    // find instead of operator[], so a name that was never posted gives 0 without adding an entry.
    auto it = posted.find(name);
    return it == posted.end() ? 0 : it->second;
  }
  void TearDown() override {
    SetStateHooks(nullptr);
    NotificationCenter::ResetForTesting();
    Z_SDK::EventCenter::Clear();
    GameDataAssets::UseFolder("");
    LanguageManager::ResetForTests();
    TipManager::ResetForTests();
    GameDataManager::ResetForTests();
    FileManager::ResetForTests();
    RuntimeTest::TearDown();
  }
  std::string SaveBytes(const std::string& name) const;
  void PutFile(const std::string& name, const std::string& bytes) const;
  // The "Setting" file as the game reads it back.
  std::string SettingOnDisk() const { return FileManager::ReadFile("Setting"); }

  // A content folder: the shipped tables with some replaced.
  std::string ContentWith(const std::map<std::string, std::string>& replaced);

  RecordingHooks hooks;
  std::map<std::string, int> posted;
  testing_support::TempDir content_;
};

}  // namespace state_testing
