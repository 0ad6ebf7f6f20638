// End to end: play into case 1, back the saves up to the loopback store,
// wipe the data folder, restore it from the store, and the game resumes at
// the same point.
#include <gtest/gtest.h>

#include <cstdlib>

#include "restore_fixture.h"
#include "services/cos_zip_util.h"
#include "tools/standin-services/standin_ntp.h"
#include "tools/standin-services/standin_review.h"

namespace {

using namespace cloud_test;

class CloudEndToEndTest : public CloudTest {
 protected:
  // Runs the game on the data folder with a script; its output.
  std::string RunGame(const std::string& script) {
    const std::string out = work_.path() + "/run.out";
    const std::string cmd =
        "cd '" + work_.path() + "' && SDL_AUDIODRIVER=dummy " + ZK_BINARY_DIR +
        "/app/detective --headless --mute --data '" + game_data_ + "' --services " + http_.Url("") +
        " --ntp-host 127.0.0.1:" + std::to_string(ntp_.port()) + " --script '" + ZK_SOURCE_DIR +
        "/tests/game/shell/e2e/" + script + "' >'" + out + "' 2>&1";
    status_ = std::system(cmd.c_str());
    return ReadFile(out);
  }
  std::map<std::string, std::string> SaveFiles() const {
    std::map<std::string, std::string> out;
    for (auto& e : std::filesystem::directory_iterator(game_data_))
      if (e.is_regular_file()) out[e.path().filename().string()] = ReadFile(e.path().string());
    return out;
  }

  testing_support::TempDir work_;
  std::string game_data_ = work_.path() + "/data";
  standin::NtpStandin ntp_;
  int status_ = 0;
};

TEST_F(CloudEndToEndTest, ABackupRestoredIntoAWipedFolderResumesTheGame) {
  standin::AddReviewSettingRoute(http_);
  ASSERT_TRUE(ntp_.Start());
  // Into case 1, with its HUD.
  std::string first = RunGame("case1_hud.txt");
  ASSERT_EQ(status_, 0) << first;
  const auto saves = SaveFiles();
  ASSERT_TRUE(saves.count("Setting")) << first;

  // Back up the game's data folder.
  engine::Application::Facts().persistentDataPath = game_data_;
  CosConst::Reset();
  CosMgr::Instance()->Init(CosMgr::CosProjectName::mosquen, game_data_, CosMgr::CosRegionType::CN);
  std::optional<bool> zipped;
  CosZipUtil::ZipData([&](bool ok) { zipped = ok; }, false);
  ASSERT_TRUE(RunUntil([&] { return zipped.has_value(); }));
  ASSERT_TRUE(*zipped);
  std::optional<CosRet> put;
  CosMgr::Instance()->PutData("player-1", [&](const CosRet& r) { put = r; });
  ASSERT_TRUE(RunUntil([&] { return put.has_value(); }));
  ASSERT_TRUE(put->IsSuc()) << put->code << " " << put->msg;

  // The stored object is a zip of the save files.
  auto stored = cos_.Object(CosSettings::bucketDefault, "mosquen/data/player-1/clouddata.zip");
  ASSERT_TRUE(stored);
  WriteFile(work_.path() + "/stored.zip", *stored);
  auto names = core_tests::ZipEntryNames(work_.path() + "/stored.zip");
  std::sort(names.begin(), names.end());
  std::vector<std::string> want;
  for (auto& [name, bytes] : saves) want.push_back(name);
  EXPECT_EQ(names, want);

  // Wipe, download, restore.
  std::filesystem::remove_all(game_data_);
  std::filesystem::create_directories(game_data_);
  std::optional<CosRet> got;
  CosMgr::Instance()->GetData("player-1", [&](const CosRet& r) { got = r; });
  ASSERT_TRUE(RunUntil([&] { return got.has_value(); }));
  ASSERT_TRUE(got->IsSuc()) << got->code << " " << got->msg;
  std::optional<std::pair<bool, std::string>> restored;
  CosZipUtil::UnZipData([&](bool ok, const std::string& m) { restored = {ok, m}; }, true);
  ASSERT_TRUE(RunUntil([&] { return restored.has_value(); }));
  ASSERT_TRUE(restored->first) << restored->second;
  EXPECT_EQ(SaveFiles(), saves);

  // The game goes straight to the room of case 1, without the first-run intro.
  std::string second = RunGame("second_boot.txt");
  EXPECT_EQ(status_, 0) << second;
  EXPECT_EQ(second.find("  StartM1Panel  Image"), std::string::npos) << second;
  EXPECT_NE(second.find("DetectivePanel"), std::string::npos) << second;
}

}  // namespace
