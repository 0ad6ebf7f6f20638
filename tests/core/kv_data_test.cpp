#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <set>

#include "core/events/event_center.h"
#include "core/kv/kv_data.h"
#include "core/kv/sql_mgr.h"
#include "engine/file_io.h"
#include "engine/player_prefs.h"
#include "support/runtime_fixture.h"

namespace fs = std::filesystem;
using Zelkor::Core::KvData;
using Zelkor::Core::KvDataConfig;
using Zelkor::Core::KvDataSaveType;
using Zelkor::Core::SqlMgr;

namespace {

class KvDataTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    KvDataConfig::saveType = KvDataSaveType::Default;
    KvDataConfig::fileSavePath = data_dir() + "/kv";
    SqlMgr::Instance()->Init();
  }
  void TearDown() override {
    SqlMgr::Instance()->Clear();
    KvDataConfig::saveType = KvDataSaveType::Default;
    KvDataConfig::fileSavePath.clear();
    RuntimeTest::TearDown();
  }
  static void Use(int saveType) { KvDataConfig::saveType = static_cast<KvDataSaveType>(saveType); }
  std::string KeyFile(const std::string& key) const {
    return KvDataConfig::fileSavePath + "/" + key;
  }
  bool InFile(const std::string& key) const { return fs::exists(KeyFile(key)); }
  static bool InPrefs(const std::string& key) { return engine::PlayerPrefs::HasKey(key); }
  static bool InSql(const std::string& key) { return SqlMgr::Instance()->HasKey(key); }
};

struct SaveTypeCase {
  int saveType;
  bool file, prefs, sql;
};

TEST_F(KvDataTest, EachSaveTypeWritesAndReadsItsBackEnds) {
  const std::vector<SaveTypeCase> cases = {
      {0, false, false, false},  {1, true, false, false},   {2, false, true, false},
      {3, true, true, false},    {4, false, false, true},   {5, true, false, true},
      {6, false, true, true},    {7, false, false, false},  {8, true, false, false},
      {9, true, false, false},   {10, true, true, false},   {11, false, false, false},
      {12, true, false, true},   {13, false, false, false}, {14, true, true, true},
      {15, false, false, false}, {100, false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("saveType " + std::to_string(c.saveType));
    const std::string key = "k" + std::to_string(c.saveType);
    Use(c.saveType);
    KvData::SetString(key, "value");
    EXPECT_EQ(InFile(key), c.file);
    EXPECT_EQ(InPrefs(key), c.prefs);
    EXPECT_EQ(InSql(key), c.sql);
    const bool stored = c.file || c.prefs || c.sql;
    EXPECT_EQ(KvData::GetString(key, "default"), stored ? "value" : "default");
  }
}

TEST_F(KvDataTest, SaveType13WritesNothingAnywhere) {
  Use(13);
  KvData::SetString("a", "1");
  KvData::SetInt("b", 2);
  KvData::SetBool("c", true);
  EXPECT_FALSE(fs::exists(KvDataConfig::fileSavePath) && !fs::is_empty(KvDataConfig::fileSavePath));
  EXPECT_TRUE(SqlMgr::Instance()->playerData()->dataHashTable().empty());
  EXPECT_FALSE(InPrefs("a") || InPrefs("b") || InPrefs("c"));
  EXPECT_EQ(KvData::GetInt("b", 9), 9);
}

TEST_F(KvDataTest, ReadsFallBackInOrderWhileTheResultIsTheDefault) {
  // Each back-end holds a different value so the one read is visible.
  engine::PlayerPrefs::SetString("k", "prefs");
  SqlMgr::Instance()->SetString("k", "sql");
  Use(14);
  EXPECT_EQ(KvData::GetString("k", "d"), "sql");
  ASSERT_TRUE(engine::WriteFileAtomic(
      (fs::create_directories(KvDataConfig::fileSavePath), KeyFile("k")), "file"));
  EXPECT_EQ(KvData::GetString("k", "d"), "file");
  Use(3);
  EXPECT_EQ(KvData::GetString("k", "d"), "file");
  Use(6);
  EXPECT_EQ(KvData::GetString("k", "d"), "sql");
  Use(2);
  EXPECT_EQ(KvData::GetString("k", "d"), "prefs");
  // A stored value equal to the default counts as the default.
  Use(10);
  EXPECT_EQ(KvData::GetString("k", "file"), "prefs");
}

TEST_F(KvDataTest, FileHoldsJustTheValueText) {
  KvData::SetString("name", "侦探 ok");
  KvData::SetInt("neg", -15);
  KvData::SetLong("long", std::numeric_limits<int64_t>::min());
  KvData::SetBool("yes", true);
  KvData::SetBool("no", false);
  KvData::SetFloat("f", 0.1f);
  EXPECT_EQ(engine::ReadFile(KeyFile("name")), "侦探 ok");
  EXPECT_EQ(engine::ReadFile(KeyFile("neg")), "-15");
  EXPECT_EQ(engine::ReadFile(KeyFile("long")), "-9223372036854775808");
  EXPECT_EQ(engine::ReadFile(KeyFile("yes")), "1");
  EXPECT_EQ(engine::ReadFile(KeyFile("no")), "0");
  EXPECT_EQ(engine::ReadFile(KeyFile("f")), "0.1");
  EXPECT_EQ(KvData::GetFloat("f", 0), 0.1f);
  EXPECT_EQ(KvData::GetLong("long", 0), std::numeric_limits<int64_t>::min());
}

struct NumberReadCase {
  std::string stored;
  int asInt;
  bool asBool;
};

TEST_F(KvDataTest, StoredTextsReadAsNumbersAndFlags) {
  const std::vector<NumberReadCase> cases = {
      {"7.9", 7, false},   {"abc", 0, false}, {"true", 0, false}, {"1", 1, true},
      {"1.2.3", 0, false}, {"", 0, false},    {"-3", -3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("stored \"" + c.stored + "\"");
    KvData::SetString("v", c.stored);
    EXPECT_EQ(KvData::GetInt("v", 99), c.asInt);
    EXPECT_EQ(KvData::GetBool("v", true), c.asBool);
  }
  EXPECT_EQ(KvData::GetInt("missing", 99), 99);
  EXPECT_EQ(KvData::GetBool("missing", true), true);
  EXPECT_EQ(KvData::GetFloat("missing", 2.5f), 2.5f);
}

TEST_F(KvDataTest, HasKeyAsksTheDatabaseAndThePreferencesButNotFiles) {
  KvData::SetString("fileonly", "x");
  EXPECT_FALSE(KvData::HasKey("fileonly"));
  Use(2);
  KvData::SetString("pref", "x");
  EXPECT_TRUE(KvData::HasKey("pref"));
  Use(4);
  KvData::SetString("sql", "x");
  EXPECT_TRUE(KvData::HasKey("sql"));
}

TEST_F(KvDataTest, DeleteKeyRemovesNothing) {
  Use(14);
  KvData::SetString("k", "kept");
  KvData::DeleteKey("k");
  EXPECT_EQ(KvData::GetString("k", ""), "kept");
  EXPECT_TRUE(KvData::HasKey("k"));
}

TEST_F(KvDataTest, UnsafeFileKeysAreRefusedAndNothingLeavesTheFolder) {
  // A file beside the save folder that a key could otherwise reach.
  const std::string outside = data_dir() + "/k";
  ASSERT_TRUE(engine::WriteFileAtomic(outside, "precious"));
  const std::vector<std::string> keys = {"../k", "..",   ".", "a/b",
                                         "a\\b", "/abs", "",  std::string("x\0y", 3)};
  for (const auto& key : keys) {
    SCOPED_TRACE(key);
    int errors = CountLogs(engine::LogType::Error);
    KvData::SetString(key, "overwritten");
    EXPECT_EQ(KvData::GetString(key, "default"), "default");
    EXPECT_GT(CountLogs(engine::LogType::Error), errors);
  }
  EXPECT_EQ(engine::ReadFile(outside), "precious");
  std::set<std::string> present;
  for (const auto& entry : fs::recursive_directory_iterator(data_dir()))
    present.insert(fs::relative(entry.path(), data_dir()).string());
  EXPECT_EQ(present, (std::set<std::string>{"k", "zelkor", "zelkor/db", "zelkor/db/data.db"}));
  // Keys that only look odd are fine.
  KvData::SetString("..k", "ok");
  KvData::SetString("a.b", "ok");
  EXPECT_EQ(KvData::GetString("..k", ""), "ok");
  EXPECT_EQ(KvData::GetString("a.b", ""), "ok");
}

TEST_F(KvDataTest, NoSaveFolderIsAnErrorOnEveryFileStep) {
  KvDataConfig::fileSavePath.clear();
  KvData::SetString("k", "v");
  EXPECT_EQ(KvData::GetString("k", "d"), "d");
  EXPECT_EQ(CountLogs(engine::LogType::Error, "未配置存档路径"), 2);
}

struct SignErrorListener {
  int heard = 0;
  void OnSignError() { ++heard; }
};

TEST_F(KvDataTest, FailedFileWriteSendsTheSignErrorEventAndLogsWhy) {
  SignErrorListener listener;
  Z_SDK::EventCenter::AddEvent(&listener, Z_SDK::EventCenterName::OnUserDataSignError,
                               Z_SDK::EventAction0(&listener, &SignErrorListener::OnSignError));
  // The save folder's place is taken by a file, so no value file can be made.
  KvDataConfig::fileSavePath = data_dir() + "/blocked";
  ASSERT_TRUE(engine::WriteFileAtomic(KvDataConfig::fileSavePath, "not a folder"));
  KvData::SetString("k", "v");
  EXPECT_EQ(listener.heard, 1);
  EXPECT_GE(CountLogs(engine::LogType::Error), 1);
  EXPECT_EQ(engine::ReadFile(KvDataConfig::fileSavePath), "not a folder");
  KvData::SetString("..", "refused keys are no write failure");
  EXPECT_EQ(listener.heard, 1);
  Z_SDK::EventCenter::RemoveEvent(&listener);
}

struct KvRecord {
  int level = 0;
  std::string name;
};
ZK_JSON_RECORD(KvRecord, level, name)

TEST_F(KvDataTest, RecordsReadBackFromTheirJsonText) {
  KvData::SetString("rec", R"({"level": 3, "name": "Ann's"})");
  auto record = KvData::GetString<KvRecord>("rec");
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->level, 3);
  EXPECT_EQ(record->name, "Ann's");
  EXPECT_FALSE(KvData::GetString<KvRecord>("missing").has_value());
  KvData::SetString("broken", "{not json");
  EXPECT_FALSE(KvData::GetString<KvRecord>("broken").has_value());
  EXPECT_EQ(CountLogs(engine::LogType::Error, "KvRecord-----json字符串序列化为对象 异常-----"), 1);
}

TEST_F(KvDataTest, OpenAndCloseDriveTheDatabase) {
  Use(4);
  KvData::SetInt("n", 3);
  KvData::Close();
  EXPECT_EQ(KvData::GetInt("n", 0), 0);
  EXPECT_FALSE(KvData::HasKey("n"));
  KvData::Open();
  EXPECT_EQ(KvData::GetInt("n", 0), 3);
}

}  // namespace
