// Nothing is lost when the program dies in the middle of a restore: a child
// process restores a downloaded backup and is killed (SIGKILL) at random
// moments; each time the data folder must hold the old save or the restored
// one, whole, and the game must boot on it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "core/kv/sql_mgr.h"
#include "restore_fixture.h"
#include "services/cos_zip_util.h"
#include "services/save_folder_swap.h"

namespace {

using namespace cloud_test;

constexpr const char* kDirVar = "ZK_RESTORE_CHILD_DIR";

// The child: restores the backup in the folder it is given, a little slowly
// so that the moments of the kill spread over every step.
class CosRestoreCrashChild : public CloudTest {};

TEST_F(CosRestoreCrashChild, Run) {
  const char* dir = std::getenv(kDirVar);
  if (!dir) GTEST_SKIP() << "run by RestoreCrashTest only";
  engine::Application::Facts().persistentDataPath = dir;
  CosConst::Reset();
  Zelkor::Core::SqlMgr::Instance()->Init();
  SaveFolderSwap::StepHook() = [](const std::string&) { usleep(1500); };
  std::printf("RESTORE-GO\n");
  std::fflush(stdout);
  std::optional<bool> ok;
  CosZipUtil::UnZipData([&](bool r, const std::string&) { ok = r; }, true);
  ASSERT_TRUE(RunUntil([&] { return ok.has_value(); }));
  SaveFolderSwap::StepHook() = nullptr;
  EXPECT_TRUE(*ok);
  std::printf("RESTORE-DONE\n");
  std::fflush(stdout);
}

struct Child {
  pid_t pid = -1;
  FILE* out = nullptr;
};

Child StartChild(const std::string& dir) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    setenv(kDirVar, dir.c_str(), 1);
    execl("/proc/self/exe", "services_tests", "--gtest_filter=CosRestoreCrashChild.Run", nullptr);
    _exit(127);
  }
  close(fds[1]);
  return {pid, fdopen(fds[0], "r")};
}

// Reads the child's lines until one equals `want`; false at its end.
bool WaitLine(FILE* out, const char* want) {
  char line[512];
  while (std::fgets(line, sizeof line, out))
    if (std::string(line) == std::string(want) + "\n") return true;
  return false;
}

void Prepare(const std::string& dir, const std::string& zip) {
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  WriteOldSave(dir);
  WriteFile(dir + "/cos_temp/get/cosdata.zip", zip);
}

// The picture without the key-value database, which SQLite itself rewrites.
std::map<std::string, std::string> SavePicture(const std::string& dir) {
  auto p = Picture(dir);
  p.erase("zelkor/db/data.db");
  p.erase("zelkor/db/data.db-journal");
  return p;
}

TEST(RestoreCrashTest, KilledAtThirtyMomentsTheDataIsOldOrRestoredAndTheGameBoots) {
  testing_support::TempDir work;
  const std::string dir = work.path() + "/data";
  // A backup of some size, so a restore has many files to move.
  std::vector<core_tests::ZipBytesEntry> entries = {
      {"Setting", "new setting"}, {"data/a2.txt", "new a"}, {"db/d2.db", "new db"}};
  for (int i = 0; i < 20; ++i)
    entries.push_back({"Mission" + std::to_string(i), std::string(4000, 'a' + i % 26)});
  const std::string zip = core_tests::BuildZip(entries);

  Prepare(dir, zip);
  const auto before = SavePicture(dir);
  // One restore without a kill: the restored picture and how long it takes.
  Child c = StartChild(dir);
  ASSERT_NE(c.pid, -1);
  ASSERT_TRUE(WaitLine(c.out, "RESTORE-GO"));
  auto t0 = std::chrono::steady_clock::now();
  ASSERT_TRUE(WaitLine(c.out, "RESTORE-DONE"));
  const double span = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  int status = 0;
  waitpid(c.pid, &status, 0);
  fclose(c.out);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const auto restored = SavePicture(dir);
  ASSERT_NE(Differences(before, restored), "");

  std::mt19937 rng(20261231);
  std::uniform_real_distribution<double> moment(0, span * 1.1);
  int old = 0, fresh = 0;
  for (int i = 0; i < 30; ++i) {
    Prepare(dir, zip);
    Child k = StartChild(dir);
    ASSERT_NE(k.pid, -1);
    ASSERT_TRUE(WaitLine(k.out, "RESTORE-GO"));
    const double at = moment(rng);
    std::this_thread::sleep_for(std::chrono::duration<double>(at));
    kill(k.pid, SIGKILL);
    waitpid(k.pid, &status, 0);
    fclose(k.out);
    SCOPED_TRACE("killed after " + std::to_string(at * 1000) + " ms");
    // What the boot does first.
    SaveFolderSwap::Recover(dir);
    auto p = SavePicture(dir);
    EXPECT_TRUE(p == before || p == restored)
        << "old: " << Differences(p, before) << " / restored: " << Differences(p, restored);
    old += p == before;
    fresh += p == restored;
    // And the game itself starts on what is there.
    const std::string cmd = std::string("SDL_AUDIODRIVER=dummy ") + ZK_BINARY_DIR +
                            "/app/detective --headless --mute --frames 30 --data '" + dir +
                            "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
  }
  std::printf("kills that left the old save: %d, the restored one: %d\n", old, fresh);
}

}  // namespace
