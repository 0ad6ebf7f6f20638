/*
 * Layers the mission tests on StateTest: SetUp puts caseHooks in place of the hooks the base has
 * just installed, so the base call has to come first, and TearDown detaches them before the base
 * resets the store. A test calls Start to run Init, At to place the clock, and then reads the
 * outcome back through Folder or ReadSave.
 */
#include "progress_fixture.h"

#include <algorithm>
#include <filesystem>

#include "engine/file_io.h"
#include "engine/player_prefs.h"

namespace state_testing {

int CaseHooks::Count(const std::string& call) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void ProgressTest::SetUp() {
  StateTest::SetUp();
  Z_SDK::GetServerTime::Shutdown();
  SetStateHooks(&caseHooks);
}

void ProgressTest::TearDown() {
  SetStateHooks(nullptr);
  Z_SDK::GetServerTime::Shutdown();
  StateTest::TearDown();
}

void ProgressTest::Start(bool tutorialDone) {
  // Written before Init, so the store starts up with the save already in its folder.
  if (tutorialDone) PutSave("Guide", R"({"keys":["GuideOK"],"values":["1"]})");
  GameDataManager::Init();
  ASSERT_TRUE(GameDataManager::IsGameDataInit);
}

void ProgressTest::At(int64_t base, double uptime) {
  GameDataManager::ServerTime = base;
  clock().SetRealtime(uptime);
}

std::map<std::string, std::string> ProgressTest::Folder() const {
  // Pending preference changes are flushed before the folder is listed.
  engine::PlayerPrefs::FlushIfDirty();
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(data_dir()))
    files[entry.path().filename().string()] = engine::ReadFile(entry.path().string()).value_or("");
  return files;
}

void ProgressTest::PutSave(const std::string& name, const std::string& json) const {
  ASSERT_TRUE(FileManager::WriteFile(name, json)) << name;
}

std::string ProgressTest::ReadSave(const std::string& name) const {
  return FileManager::ReadFile(name);
}

}  // namespace state_testing
