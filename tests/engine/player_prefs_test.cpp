/*
 * These tests cover the preference store and the text resource loader. PlayerPrefs is used through
 * static calls on shared state, so proving that a value reached the disk takes a second process:
 * InFreshProcess forks, reloads from the file and reports a yes or no through the exit status.
 * Values reach the file through Save or at the end of a frame, and other tests kill a writer in
 * mid-loop or write from several threads to check that the store stays whole.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <thread>

#include "engine/application.h"
#include "engine/file_io.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "support/runtime_fixture.h"

using namespace engine;

namespace {

using PlayerPrefsTest = testing_support::RuntimeTest;

// Runs `body` in a forked process that reads only what is on disk; its
// exit status is the result.
int InFreshProcess(const std::function<bool()>& body) {
  pid_t pid = fork();
  if (pid == 0) {
    // The forked child inherits the parent's memory, unsaved values included; reloading replaces
    // them with what the file holds.
    PlayerPrefs::Reload();
    // _exit skips the exit handlers and stream buffers copied from the parent, which would
    // otherwise run or be flushed twice.
    _exit(body() ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // Zero means the body returned true and 1 means false; a child ended by a signal gives -1, so a
  // crash matches neither.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(PlayerPrefsTest, TypedValuesAndDefaults) {
  PlayerPrefs::SetInt("n", 5);
  PlayerPrefs::SetFloat("f", 1.5f);
  PlayerPrefs::SetString("s", "中文");
  EXPECT_EQ(PlayerPrefs::GetInt("n"), 5);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("f"), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetString("s"), "中文");
  EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1) << "a text key read as int gives the default";
  EXPECT_EQ(PlayerPrefs::GetString("missing", "d"), "d");
  EXPECT_TRUE(PlayerPrefs::HasKey("n"));
  PlayerPrefs::DeleteKey("n");
  EXPECT_FALSE(PlayerPrefs::HasKey("n"));
}

TEST_F(PlayerPrefsTest, SavedValuesSurviveARestart) {
  PlayerPrefs::SetInt("IsAgreement", 1);
  PlayerPrefs::SetString("name", "detective");
  PlayerPrefs::Save();
  EXPECT_EQ(InFreshProcess([] {
              return PlayerPrefs::GetInt("IsAgreement") == 1 &&
                     PlayerPrefs::GetString("name") == "detective";
            }),
            0);
}

TEST_F(PlayerPrefsTest, ChangesAreWrittenAtTheEndOfTheFrame) {
  PlayerPrefs::SetInt("k", 3);
  // The body is negated, so 0 here means that the key is not on disk yet.
  EXPECT_EQ(InFreshProcess([] { return !PlayerPrefs::HasKey("k"); }), 0);
  rt().Step(0.01);
  EXPECT_EQ(InFreshProcess([] { return PlayerPrefs::GetInt("k") == 3; }), 0);
}

TEST_F(PlayerPrefsTest, AKilledWriterNeverLeavesADamagedFile) {
  PlayerPrefs::SetString("v", std::string(2000, 'a'));
  PlayerPrefs::Save();
  // The fixed seed repeats the same sequence of delays on each run.
  std::mt19937 rng(7);
  for (int round = 0; round < 40; ++round) {
    pid_t pid = fork();
    if (pid == 0) {
      for (int i = 0;; ++i) {
        // Each value is one letter repeated, so damage is easy to see: for i = 27 it is 2027 times
        // 'b'.
        PlayerPrefs::SetString("v", std::string(2000 + i % 50, static_cast<char>('a' + i % 26)));
        PlayerPrefs::Save();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % 3000));
    kill(pid, SIGKILL);
    // The child must be gone before the file is read, or it could still be writing.
    waitpid(pid, nullptr, 0);
    PlayerPrefs::Reload();
    std::string v = PlayerPrefs::GetString("v");
    // A lost or cut value fails the length check, and a mixture of two writes fails the
    // single-letter check below.
    ASSERT_GE(v.size(), 2000u) << "round " << round;
    ASSERT_EQ(v.find_first_not_of(v[0]), std::string::npos);
  }
}

TEST_F(PlayerPrefsTest, AnUnreadableFileStartsEmptyWithAnError) {
  ASSERT_TRUE(WriteFileAtomic(PlayerPrefs::FilePath(), "{not json"));
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("x"));
  EXPECT_EQ(CountLogs(LogType::Error, "PlayerPrefs"), 1);
}

TEST_F(PlayerPrefsTest, ThreadSafeWritesFromWorkers) {
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w)
    workers.emplace_back([w] {
      // Each worker has its own key, so the final value is known (199) although the threads
      // interleave freely on the shared store.
      for (int i = 0; i < 200; ++i) PlayerPrefs::SetInt("w" + std::to_string(w), i);
    });
  for (auto& t : workers) t.join();
  for (int w = 0; w < 4; ++w) EXPECT_EQ(PlayerPrefs::GetInt("w" + std::to_string(w)), 199);
}

class PlayerPrefsThreadTest : public PlayerPrefsTest {};
TEST_F(PlayerPrefsThreadTest, SaveWhileWorkersWrite) {
  std::atomic<bool> stop{false};
  std::thread writer([&] {
    for (int i = 0; !stop; ++i) PlayerPrefs::SetInt("n", i);
  });
  // Each step writes changes out at the end of its frame while the other thread keeps changing the
  // value.
  for (int i = 0; i < 20; ++i) rt().Step(0.01);
  stop = true;
  // Joining before Save means nothing can alter "n" between saving it and reading it back for the
  // comparison.
  writer.join();
  PlayerPrefs::Save();
  int last = PlayerPrefs::GetInt("n");
  EXPECT_EQ(InFreshProcess([last] { return PlayerPrefs::GetInt("n") == last; }), 0);
}

TEST_F(PlayerPrefsTest, ResourcesLoadTextByPathWithoutExtension) {
  testing_support::TempDir dir;
  Resources::SetRoot(dir.path());
  std::filesystem::create_directories(dir.File("Prefab"));
  ASSERT_TRUE(WriteFileAtomic(dir.File("BuildSet.json"), "{\"a\":1}"));
  ASSERT_TRUE(WriteFileAtomic(dir.File("Prefab/Pop.json"), "x"));
  EXPECT_EQ(Resources::Load("BuildSet"), "{\"a\":1}");
  EXPECT_EQ(Resources::Load("BuildSet.json"), "{\"a\":1}");
  EXPECT_EQ(Resources::Load("Prefab/Pop"), "x");
  EXPECT_EQ(Resources::Load("Nope"), std::nullopt);
  EXPECT_EQ(Resources::Load("../etc/passwd"), std::nullopt);
}

}  // namespace
