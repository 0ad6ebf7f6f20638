// Local archives: naming and making one, listing, deleting and restoring,
// and their pop-ups.
#include <gtest/gtest.h>

#include "core/get_server_time.h"
#include "core/kv/kv_data_config.h"
#include "core/kv/sql_mgr.h"
#include "core/sdk_bridge.h"
#include "core/user_data.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/input_field.h"
#include "engine/text.h"
#include "platform/java_layer.h"
#include "restore_fixture.h"
#include "services/archive_popups.h"
#include "services/archive_util.h"
#include "services/authentication_flow.h"

namespace {

using namespace cloud_test;
using platform::JavaLayer;

// Counts quit requests instead of ending the test process, so a test can see that a restore
// reached its last step.
struct ExitBridge : Z_SDK::SdkBridge {
  int exits = 0;
  void ExitGame() override { ++exits; }
};

class ArchiveUtilTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Z_SDK::Loom::Initialize();
    JavaLayer::Get().Reset();
    JavaLayer::Get().SetAnswer("CheckPermissions", true);
    ArchiveUtil::ResetForTests();
    engine::Application::Facts().streamingAssetsPath = std::string(ZK_SOURCE_DIR) + "/content";
    Z_SDK::GetServerTime::set_NTPServerTime(1709474709);  // 2024-03-03 14:05:09 UTC
    previousBridge_ = Z_SDK::InstallBridge(bridge_);
  }
  // A restore leaves the static saveType on NotSave, and one test opens SqlMgr. Both outlive the
  // fixture, so the next test would inherit them if they were not put back here.
  void TearDown() override {
    Z_SDK::InstallBridge(previousBridge_);
    Z_SDK::GetServerTime::Shutdown();
    Zelkor::Core::SqlMgr::Instance()->Clear();
    Zelkor::Core::KvDataConfig::saveType = Zelkor::Core::KvDataSaveType::Default;
    JavaLayer::Get().Reset();
    RuntimeTest::TearDown();
  }
  // Collects the path handed over by each recorded BakArchiv call, in call order. An empty result
  // means the Java class was told of no archive.
  std::vector<std::string> BakArgs() const {
    std::vector<std::string> out;
    for (auto& c : JavaLayer::Get().Calls())
      if (c.method == "BakArchiv") out.push_back(c.args.at(0));
    return out;
  }
  std::shared_ptr<ExitBridge> bridge_ = std::make_shared<ExitBridge>();
  std::shared_ptr<Z_SDK::SdkBridge> previousBridge_;
};

// Separators, a colon, a control character or bare dots make the name fall back to the clock,
// while a space and Chinese characters pass. Used as typed, "../x" inside the zip folder would end
// up as data_dir()/x.zip.
TEST_F(ArchiveUtilTest, TypedNamesThatAreNotPlainFileNamesGiveWayToTheTime) {
  struct Case {
    std::string typed, file;
  } cases[] = {
      {"", "2024-03-03-14-05-09"},          {"../x", "2024-03-03-14-05-09"},
      {"a/b", "2024-03-03-14-05-09"},       {"a\\b", "2024-03-03-14-05-09"},
      {"..", "2024-03-03-14-05-09"},        {"x:y", "2024-03-03-14-05-09"},
      {"tab\there", "2024-03-03-14-05-09"}, {"第一章 存档", "第一章 存档"},
  };
  WriteFile(data_dir() + "/Setting", "save");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Without this the wait below would end at once on the call of the previous case.
    JavaLayer::Get().ClearCalls();
    ArchiveUtil::BakArchiv(c.typed);
    ASSERT_TRUE(RunUntil([&] { return !BakArgs().empty(); }));
    const std::string zip = data_dir() + "/zip/" + c.file + ".zip";
    // The seven rejected names share one path, so from the second on the file exists already. The
    // cleared call list is what ties the answer to this case.
    EXPECT_EQ(BakArgs(), std::vector<std::string>{zip});
    EXPECT_TRUE(std::filesystem::is_regular_file(zip));
  }
  // Nothing landed outside the archive folder.
  EXPECT_FALSE(std::filesystem::exists(data_dir() + "/x.zip"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(data_dir()).parent_path() / "x.zip"));
}

TEST_F(ArchiveUtilTest, AnArchiveLeavesOutArchivesCachesAndWorkFolders) {
  WriteFile(data_dir() + "/Setting", "save");
  WriteFile(data_dir() + "/zelkor/zelkor.data", "user");
  // Puts one file in each excluded folder, so a folder that gets packed adds a name and fails the
  // exact comparison.
  for (const auto& folder : ArchiveUtil::ExcludedFolders())
    WriteFile(data_dir() + "/" + folder + "/f", "x");
  ArchiveUtil::BakArchiv("one");
  ASSERT_TRUE(RunUntil([&] { return !BakArgs().empty(); }));
  auto names = core_tests::ZipEntryNames(data_dir() + "/zip/one.zip");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Setting", "zelkor/zelkor.data"}));
}

TEST_F(ArchiveUtilTest, TheJavaClassHearsOfAnArchiveOnlyWhenTheZipWasMade) {
  WriteFile(data_dir() + "/Setting", "save");
  // A folder where the archive should go: the zip cannot be written.
  std::filesystem::create_directories(data_dir() + "/zip/blocked.zip/inside");
  ArchiveUtil::BakArchiv("blocked");
  // The condition is never true, so this runs the full half second and gives a late call time to
  // show up.
  RunUntil([] { return false; }, 0.5);
  EXPECT_TRUE(BakArgs().empty());
  // Without permission nothing is zipped at all.
  JavaLayer::Get().SetAnswer("CheckPermissions", false);
  ArchiveUtil::BakArchiv("denied");
  RunUntil([] { return false; }, 0.3);
  EXPECT_FALSE(std::filesystem::exists(data_dir() + "/zip/denied.zip"));
  EXPECT_TRUE(BakArgs().empty());
  EXPECT_EQ(JavaLayer::Get().CountCalls("init"), 1);
}

TEST_F(ArchiveUtilTest, TheListShowsARowPerNonEmptyEntry) {
  // The empty part between the two commas must not become a row: three parts, two rows.
  JavaLayer::Get().SetAnswer("GetArchivList", std::string("/sd/zip/first.zip,,/sd/zip/second.zip"));
  Pop_ArchivList* pop = Pop_ArchivList::Open();
  ASSERT_NE(pop, nullptr);
  Frames(1);
  std::vector<Pop_ArchivListItem*> rows;
  for (int i = 0; i < pop->m_Content->childCount(); ++i) {
    auto* child = pop->m_Content->GetChild(i);
    // Skips inactive children, so a hidden template in the content would not count as a row.
    if (child->activeSelf()) rows.push_back(child->GetComponent<Pop_ArchivListItem>());
  }
  ASSERT_EQ(rows.size(), 2u);
  // The label drops folder and extension, while fullPath keeps the whole path that the delete call
  // passes on.
  EXPECT_EQ(rows[0]->m_ArchivName->text(), "first");
  EXPECT_EQ(rows[1]->fullPath, "/sd/zip/second.zip");
  EXPECT_FALSE(pop->m_CellObj->activeSelf());
  rows[0]->Btn_DelArchiv();
  Frames(1);
  ASSERT_EQ(JavaLayer::Get().CountCalls("DelArchiv"), 1);
  EXPECT_EQ(JavaLayer::Get().Calls().back().args, std::vector<std::string>{"/sd/zip/first.zip"});
  int active = 0;
  for (int i = 0; i < pop->m_Content->childCount(); ++i)
    active += pop->m_Content->GetChild(i)->activeSelf();
  EXPECT_EQ(active, 1);
  pop->Btn_Close();
  Frames(1);
  EXPECT_TRUE(Authentication_Flow::ChildList().empty());
}

// An empty answer makes GetArchivList return false. Without permission Open returns null for both
// pop-ups, so callers have to check the pointer.
TEST_F(ArchiveUtilTest, AnEmptyListAnswerOrNoPermissionMakesNoRows) {
  JavaLayer::Get().SetAnswer("GetArchivList", std::string(""));
  EXPECT_FALSE(ArchiveUtil::GetArchivList());
  JavaLayer::Get().SetAnswer("CheckPermissions", false);
  EXPECT_EQ(Pop_ArchivList::Open(), nullptr);
  EXPECT_EQ(Pop_ArchivName::Open(), nullptr);
}

TEST_F(ArchiveUtilTest, TheQuickNameIsThePlayTime) {
  Zelkor::Core::UserData::Forget();
  Zelkor::Core::UserData::GetData().gameTotalTime = 3725;
  Pop_ArchivName* pop = Pop_ArchivName::Open();
  ASSERT_NE(pop, nullptr);
  pop->Btn_QuickName1();
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the name keeps hours and minutes and drops
  // the seconds.
  EXPECT_EQ(pop->m_EnterName->text(), "总游戏时长_1时2分");
  WriteFile(data_dir() + "/Setting", "save");
  pop->Btn_Save();
  ASSERT_TRUE(RunUntil([&] { return !BakArgs().empty(); }));
  EXPECT_EQ(BakArgs()[0], data_dir() + "/zip/总游戏时长_1时2分.zip");
  Zelkor::Core::UserData::Forget();
}

TEST_F(ArchiveUtilTest, ARestoreReplacesTheDataAndQuits) {
  WriteOldSave(data_dir());
  // Lies beside the data folder, not in it, so the archive itself is no part of the picture taken
  // below.
  const std::string archive = data_dir() + "/../archive.zip";
  WriteFile(archive,
            core_tests::BuildZip({{"Setting", "archived"}, {"zelkor/zelkor.data", "old user"}}));
  Pop_ArchivListItem item;
  item.fullPath = archive;
  item.Btn_RecoveryArchiv();
  // Checked before any frame is run: saving must be off before the files are replaced, or a late
  // save could write old values over the restored ones.
  EXPECT_EQ(Zelkor::Core::KvDataConfig::saveType, Zelkor::Core::KvDataSaveType::NotSave);
  ASSERT_TRUE(RunUntil([&] { return bridge_->exits > 0; }));
  auto p = Picture(data_dir());
  EXPECT_EQ(p["Setting"], "archived");
  EXPECT_EQ(p["zelkor/zelkor.data"], "old user");
  // The folder "zelkor" was emptied first; other saves are overwritten.
  EXPECT_EQ(p.count("zelkor/data/a.txt"), 0u);
  // Mission1 is not in the archive and keeps its old content, so a restore does not clear the top
  // level of the data folder.
  EXPECT_EQ(p["Mission1"], "old case 1");
  EXPECT_EQ(JavaLayer::Get().CountCalls("RecoverArchiv"), 1);
}

TEST_F(ArchiveUtilTest, AFailedRestoreKeepsTheDataAndTurnsTheStoresBackOn) {
  WriteOldSave(data_dir());
  Zelkor::Core::SqlMgr::Instance()->Init();
  // Taken after Init, so any files the store creates on opening belong to the state that must
  // survive.
  const auto before = Picture(data_dir());
  const std::string archive = data_dir() + "/../broken.zip";
  WriteFile(archive, "not a zip at all");
  Pop_ArchivListItem item;
  item.fullPath = archive;
  item.Btn_RecoveryArchiv();
  // A failed restore does not quit the game, so the log line is the sign that the attempt is over.
  ASSERT_TRUE(RunUntil([&] { return CountLogs("存档解压失败!") > 0; }));
  EXPECT_EQ(Differences(Picture(data_dir()), before), "");
  EXPECT_EQ(bridge_->exits, 0);
  EXPECT_EQ(Zelkor::Core::KvDataConfig::saveType, Zelkor::Core::KvDataSaveType::Default);
  EXPECT_NE(Zelkor::Core::SqlMgr::Instance()->playerData(), nullptr);
}

}  // namespace
