// The save-folder zip for an upload, and the restore of a downloaded one.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <random>

#include "core/kv/kv_data_config.h"
#include "core/kv/sql_mgr.h"
#include "engine/player_prefs.h"
#include "restore_fixture.h"
#include "services/cos_zip_util.h"
#include "services/save_folder_swap.h"

namespace {

using namespace cloud_test;

// Packs the save folder into the upload zip and puts a downloaded zip back over the save data. Zip
// and Restore turn the asynchronous callbacks into return values by running the main loop until
// one arrives. Most restore tests take a Picture of the data folder before and after and compare
// the two. SaveFolderSwap::StepHook, a shared hook called at each step of the swap, lets tests
// count the steps, throw at one of them or copy the folder as it stands there.
class CosZipUtilTest : public CloudTest {
 protected:
  void TearDown() override {
    // The hook is static and tests install lambdas that capture their own locals, so leaving it
    // set would let a later restore call into variables that no longer exist.
    SaveFolderSwap::StepHook() = nullptr;
    Zelkor::Core::KvDataConfig::fileSavePath.clear();
    Zelkor::Core::SqlMgr::Instance()->Clear();
    CloudTest::TearDown();
  }
  // An empty result means no callback came before RunUntil gave up, so comparing with true or
  // false also catches a callback that never ran.
  std::optional<bool> Zip(bool isLog = false) {
    std::optional<bool> out;
    CosZipUtil::ZipData([&](bool ok) { out = ok; }, isLog);
    RunUntil([&] { return out.has_value(); });
    return out;
  }
  // Unlike Zip, a missing callback is a test failure here, and the caller still gets a usable pair
  // with false and a message.
  std::pair<bool, std::string> Restore(bool moveData = true) {
    std::optional<std::pair<bool, std::string>> out;
    CosZipUtil::UnZipData([&](bool ok, const std::string& m) { out = {ok, m}; }, moveData);
    EXPECT_TRUE(RunUntil([&] { return out.has_value(); }));
    return out.value_or(std::make_pair(false, std::string("no callback")));
  }
};

TEST_F(CosZipUtilTest, TheSizeLimitIsInclusive) {
  // The limit is 1000 * 1024 = 1024000 bytes, not a full mebibyte of 1048576. One byte more is
  // refused, and so is a file that does not exist.
  WriteFile(data_dir() + "/a.zip", std::string(1024000, 'x'));
  WriteFile(data_dir() + "/b.zip", std::string(1024001, 'x'));
  EXPECT_TRUE(CosZipUtil::WithinSizeLimit(data_dir() + "/a.zip"));
  EXPECT_FALSE(CosZipUtil::WithinSizeLimit(data_dir() + "/b.zip"));
  EXPECT_FALSE(CosZipUtil::WithinSizeLimit(data_dir() + "/none.zip"));
}

TEST_F(CosZipUtilTest, TheSaveFolderZipHoldsTheSaveFiles) {
  InitCos();  // the data path is the data folder itself
  WriteOldSave(data_dir());
  ASSERT_EQ(Zip(), true);
  auto names = core_tests::ZipEntryNames(PutZipPath());
  std::sort(names.begin(), names.end());
  // Only the files directly in the data folder.
  EXPECT_EQ(names, (std::vector<std::string>{"Mission1", "Setting"}));
  // Neither work path may remain once the callback has run.
  EXPECT_FALSE(std::filesystem::exists(CosConst::putdataPath() + "/waitzipfolder"));
  EXPECT_FALSE(std::filesystem::exists(CosConst::path() + "testzip"));
}

TEST_F(CosZipUtilTest, ARelativeDataPathIsFoundUnderTheDataFolder) {
  CosMgr::Instance()->Init(CosMgr::CosProjectName::mosquen, "zelkor", CosMgr::CosRegionType::CN);
  WriteOldSave(data_dir());
  // A relative name is joined to the data folder, and here subfolders are packed too. Entry names
  // are relative to the source folder, so the zip holds "data/a.txt" and not "zelkor/data/a.txt".
  EXPECT_EQ(CosZipUtil::SourceFolder("zelkor"), data_dir() + "/zelkor");
  ASSERT_EQ(Zip(), true);
  auto names = core_tests::ZipEntryNames(PutZipPath());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"data/a.txt", "db/d.db", "zelkor.data"}));
}

TEST_F(CosZipUtilTest, AZipOverTheLimitFails) {
  InitCos();
  // Random bytes hardly compress, so 1100 * 1024 = 1126400 bytes of them stay above 1024000 after
  // zipping. The fixed seed gives the same bytes on every run.
  std::mt19937 rng(7);
  std::string noise(1100 * 1024, '\0');
  for (auto& c : noise) c = static_cast<char>(rng());
  WriteFile(data_dir() + "/Setting", noise);
  EXPECT_EQ(Zip(), false);
}

TEST_F(CosZipUtilTest, NothingHappensBeforeTheServiceHasSettings) {
  WriteOldSave(data_dir());
  std::optional<bool> out;
  // Without InitCos the callback must not run at all, not even with false. ZipData is called
  // directly, since the Zip helper would wait out the whole RunUntil limit.
  CosZipUtil::ZipData([&](bool ok) { out = ok; }, false);
  RunFor(0.2);
  EXPECT_FALSE(out);
}

TEST_F(CosZipUtilTest, ARestorePutsTheBackupInPlace) {
  WriteOldSave(data_dir());
  WriteFile(GetZipPath(), NewSaveZip());
  // The inode number tells a file that was left alone from one copied back with the same content,
  // which a comparison of contents cannot do.
  struct stat kept {};
  ::stat((data_dir() + "/zip/kept.zip").c_str(), &kept);
  auto [ok, msg] = Restore();
  ASSERT_TRUE(ok) << msg;
  // The archives folder did not take part: the very same file is there.
  struct stat now {};
  ::stat((data_dir() + "/zip/kept.zip").c_str(), &now);
  EXPECT_EQ(now.st_ino, kept.st_ino);
  auto after = Picture(data_dir());
  // The map names everything Picture should report, so a leftover old file fails the test just as
  // a missing new one does. Backup stays as an empty folder, data and db from the zip appear both
  // at the top and inside zelkor, and zelkor.data keeps its old content.
  std::map<std::string, std::string> want = {
      {"Backup", "<dir>"},
      {"Setting", "new setting"},
      {"Mission2", "new case 2"},
      {"data", "<dir>"},
      {"data/a2.txt", "new a"},
      {"db", "<dir>"},
      {"db/d2.db", "new db"},
      {"zelkor", "<dir>"},
      {"zelkor/data", "<dir>"},
      {"zelkor/data/a2.txt", "new a"},
      {"zelkor/db", "<dir>"},
      {"zelkor/db/d2.db", "new db"},
      {"zelkor/zelkor.data", "user record"},
      {"zip", "<dir>"},
      {"zip/kept.zip", "archive"},
  };
  EXPECT_EQ(Differences(after, want), "");
  // The expected map has no cos_temp entry, so that folder needs its own checks: foreign work
  // files survive, while the restore's own folders are removed.
  EXPECT_EQ(ReadFile(data_dir() + "/cos_temp/keep.txt"), "work file");
  EXPECT_FALSE(std::filesystem::exists(CosConst::downlocalDir() + "/temp"));
  EXPECT_FALSE(std::filesystem::exists(CosConst::path() + "restore"));
}

TEST_F(CosZipUtilTest, ABackupWithoutDataOrDbLeavesThoseFolders) {
  WriteOldSave(data_dir());
  // The zip holds a single top-level file. The other old top-level files still go, so Mission1
  // disappears and Backup is emptied, but zelkor/data and zelkor/db have no replacement in the zip
  // and therefore stay.
  WriteFile(GetZipPath(), core_tests::BuildZip({{"Setting", "new setting"}}));
  ASSERT_TRUE(Restore().first);
  auto after = Picture(data_dir());
  EXPECT_EQ(after["zelkor/data/a.txt"], "old a");
  EXPECT_EQ(after["zelkor/db/d.db"], "old db");
  EXPECT_EQ(after["Setting"], "new setting");
  // The lookup uses count because operator[] would add the missing key to the map.
  EXPECT_EQ(after.count("Mission1"), 0u);
  EXPECT_EQ(after.count("Backup/b.bak"), 0u);
}

TEST_F(CosZipUtilTest, WithoutMovingOnlyTheWorkFolderChanges) {
  WriteOldSave(data_dir());
  auto before = Picture(data_dir());
  WriteFile(GetZipPath(), NewSaveZip());
  ASSERT_TRUE(Restore(false).first);
  EXPECT_EQ(Differences(Picture(data_dir()), before), "");
  // With moveData false the unpacked files stay in the temp folder for the caller, whereas a full
  // restore removes that folder.
  EXPECT_EQ(ReadFile(CosConst::downlocalDir() + "/temp/Setting"), "new setting");
}

TEST_F(CosZipUtilTest, ABackupWhoseEntriesClimbOutIsRefused) {
  WriteOldSave(data_dir());
  auto before = Picture(data_dir());
  // The first entry is an ordinary one, so the unchanged picture below shows that the whole
  // archive is refused and not just the entry that climbs out.
  WriteFile(GetZipPath(), core_tests::BuildZip({{"Setting", "new"}, {"../../outside", "evil"}}));
  auto [ok, msg] = Restore();
  EXPECT_FALSE(ok);
  EXPECT_FALSE(msg.empty());
  EXPECT_EQ(Differences(Picture(data_dir()), before), "");
  EXPECT_FALSE(
      std::filesystem::exists(std::filesystem::path(data_dir()).parent_path() / "outside"));
}

TEST_F(CosZipUtilTest, AFailureAtAnyStepLeavesTheOldData) {
  WriteOldSave(data_dir());
  // The stores are opened before the reference picture is taken, so anything this writes belongs
  // to the old state.
  Zelkor::Core::SqlMgr::Instance()->Init();
  const auto before = Picture(data_dir());
  WriteFile(GetZipPath(), NewSaveZip());
  // Count the steps of a restore that goes through, on a copy.
  int steps = 0;
  {
    // A successful restore replaces the data that the failure rounds start from, so the counting
    // run works on a copy under another root.
    testing_support::TempDir probe;
    std::filesystem::copy(data_dir(), probe.path(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    auto saved = engine::Application::Facts().persistentDataPath;
    engine::Application::Facts().persistentDataPath = probe.path();
    SaveFolderSwap::StepHook() = [&](const std::string&) { ++steps; };
    // CosConst supplies paths below the data folder, so it is reset after each switch of the root,
    // both here and on the way back.
    CosConst::Reset();
    ASSERT_TRUE(Restore().first);
    engine::Application::Facts().persistentDataPath = saved;
    CosConst::Reset();
  }
  // With no steps counted, the loop below would pass without testing anything.
  ASSERT_GT(steps, 10);
  // All rounds use the same folder, so each one relies on the round before having put the old data
  // back. The comparison inside the loop checks exactly that.
  for (int failAt = 1; failAt <= steps; ++failAt) {
    std::string where;
    int n = 0;
    SaveFolderSwap::StepHook() = [&](const std::string& step) {
      // The test is for equality, so the hook throws once per round. With failAt 3 the third step
      // throws, and any steps reported while undoing count as 4, 5 and so on and pass.
      if (++n == failAt) {
        where = step;
        throw std::runtime_error("injected at " + step);
      }
    };
    auto [ok, msg] = Restore();
    SCOPED_TRACE("failure at step " + std::to_string(failAt) + " (" + where + ")");
    EXPECT_FALSE(ok);
    EXPECT_EQ(Differences(Picture(data_dir()), before), "");
    EXPECT_FALSE(std::filesystem::exists(CosConst::path() + "restore"));
    // The stores work again after the failure.
    EXPECT_NE(Zelkor::Core::SqlMgr::Instance()->playerData(), nullptr);
    EXPECT_NE(Zelkor::Core::KvDataConfig::saveType, Zelkor::Core::KvDataSaveType::NotSave);
  }
}

TEST_F(CosZipUtilTest, BootFinishesOrUndoesARestoreCutShortAtAnyStep) {
  WriteOldSave(data_dir());
  const auto before = Picture(data_dir());
  WriteFile(GetZipPath(), NewSaveZip());
  // The folder as a crash at each step would leave it on disk.
  std::vector<std::pair<std::string, std::unique_ptr<testing_support::TempDir>>> shots;
  SaveFolderSwap::StepHook() = [&](const std::string& step) {
    auto shot = std::make_unique<testing_support::TempDir>();
    // The copy includes the work folder under cos_temp, which Recover needs to decide between
    // undoing and finishing.
    std::filesystem::copy(data_dir(), shot->path(), std::filesystem::copy_options::recursive);
    shots.emplace_back(step, std::move(shot));
  };
  ASSERT_TRUE(Restore().first);
  // The hook is removed before Recover runs, so no step reported there can append to shots while
  // the loop below walks it.
  SaveFolderSwap::StepHook() = nullptr;
  const auto restored = Picture(data_dir());
  ASSERT_GT(shots.size(), 10u);
  int old = 0, fresh = 0;
  for (auto& [step, shot] : shots) {
    SCOPED_TRACE("cut at " + step);
    SaveFolderSwap::Recover(shot->path());
    auto p = Picture(shot->path());
    // A mixture of old and new files equals neither picture, so this demands all of one state or
    // all of the other.
    EXPECT_TRUE(p == before || p == restored)
        << "old: " << Differences(p, before) << " / restored: " << Differences(p, restored);
    old += p == before;
    fresh += p == restored;
    EXPECT_FALSE(std::filesystem::exists(shot->path() + "/cos_temp/restore"));
  }
  // Cuts before the journal undo, cuts after it finish.
  EXPECT_GT(old, 0);
  // Both counters must be above zero, because a Recover that always undid, or always finished,
  // would pass every check inside the loop.
  EXPECT_GT(fresh, 0);
}

}  // namespace

namespace {

using namespace cloud_test;

// The running game's cached preferences must not be written back over the
// restored ones.
TEST_F(CosZipUtilTest, ARestoreIsWhatThePreferencesReadAfterwards) {
  engine::PlayerPrefs::SetString("who", "from the backup");
  engine::PlayerPrefs::Save();
  // The saved file serves as the backup's content and, at the end, as the exact bytes to compare
  // with.
  const std::string backedUp = ReadFile(engine::PlayerPrefs::FilePath());
  engine::PlayerPrefs::SetString("who", "played since");
  engine::PlayerPrefs::Save();
  WriteFile(GetZipPath(), core_tests::BuildZip({{"PlayerPrefs.json", backedUp}}));
  ASSERT_TRUE(Restore().first);
  EXPECT_EQ(engine::PlayerPrefs::GetString("who", ""), "from the backup");
  // Saving again shows what is held in memory: a stale cache would write "played since" and change
  // the file.
  engine::PlayerPrefs::Save();
  EXPECT_EQ(ReadFile(engine::PlayerPrefs::FilePath()), backedUp);
}

}  // namespace
