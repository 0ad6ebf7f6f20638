/*
 * Drives the key-value store through SqlMgr and checks it from two sides: through the getters, and
 * directly in the SQLite file with the sqlite_probe helpers. The getters answer from an in-memory
 * mirror that is loaded when the store opens, so a test that wants to prove something reached the
 * file calls Reopen between writing and reading. SqlMgr is a singleton shared by all tests, which
 * is why the fixture clears it before and after each one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>

#include "core/kv/sql_data.h"
#include "core/kv/sql_mgr.h"
#include "core/sqlite_probe.h"
#include "engine/file_io.h"
#include "support/runtime_fixture.h"

namespace fs = std::filesystem;
using Zelkor::Core::SqlData;
using Zelkor::Core::SqlMgr;

namespace {

class SqlStoreTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    SqlMgr::Instance()->Clear();
  }
  void TearDown() override {
    // Closes the database while the base fixture is still set up; SetUp does the reverse and
    // clears only after the base is ready.
    SqlMgr::Instance()->Clear();
    RuntimeTest::TearDown();
  }
  SqlMgr& mgr() { return *SqlMgr::Instance(); }
  // Init on an already open manager loads the file afresh, so values that lived only in the mirror
  // do not survive it.
  void Reopen() { mgr().Init(); }
  std::string db() const { return data_dir() + "/zelkor/db/data.db"; }
  std::string legacy() const { return data_dir() + "/zelkor/zelkor.db"; }
  // Comparisons index the cells in this column order: 0 key, 1 valueType, 2 valueInt, 3
  // valueString, 4 valueFloat, 5 valueLong. `where` is appended as it stands, so it can also carry
  // an ORDER BY.
  core_tests::Rows Rows(const std::string& where = "") {
    return core_tests::QuerySqlite(
        db(),
        "SELECT key, valueType, valueInt, valueString, valueFloat, valueLong FROM data " + where);
  }
};

TEST_F(SqlStoreTest, NewFileGetsTheTableExactlyAsLaidOut) {
  Reopen();
  // Each table_info row is cid, name, type, notnull, default, pk, hence the indexes 1, 2, 3 and 5
  // below.
  auto columns = core_tests::QuerySqlite(db(), "PRAGMA table_info(data)");
  ASSERT_EQ(columns.size(), 6u);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"key", "TEXT"},         {"valueType", "INTEGER"}, {"valueInt", "INTEGER"},
      {"valueString", "TEXT"}, {"valueFloat", "REAL"},   {"valueLong", "TEXT"}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(columns[i][1], expected[i].first);
    EXPECT_EQ(columns[i][2], expected[i].second);
    EXPECT_EQ(columns[i][3], "0") << "no NOT NULL";
    EXPECT_EQ(columns[i][5], "0") << "no primary key";
  }
  // SQLite backs a UNIQUE constraint with an automatic index, so an empty list rules that out too.
  // Nothing in the file itself then prevents two rows with one key.
  EXPECT_TRUE(
      core_tests::QuerySqlite(db(), "SELECT name FROM sqlite_master WHERE type = 'index'").empty());
  EXPECT_TRUE(mgr().playerData()->dataHashTable().empty());
}

// Pins the type codes stored in valueType: 1 for text, 2 for int, 3 for long and 4 for float.
TEST_F(SqlStoreTest, EachTypeFillsOnlyItsColumnAndReadsBackAfterReopening) {
  Reopen();
  mgr().SetString("s", "text");
  mgr().SetInt("i", -42);
  mgr().SetLong("l", std::numeric_limits<int64_t>::min());
  mgr().SetLong("L", std::numeric_limits<int64_t>::max());
  mgr().SetFloat("f", 0.1f);

  // SQLite compares text by bytes by default, so the upper-case key comes first: L, f, i, l, s.
  auto rows = Rows("ORDER BY key");
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"L", "3", "<null>", "<null>", "<null>",
                                               "9223372036854775807"}));
  // The float's stored text is not compared; its exact value is checked through GetFloat after
  // reopening.
  EXPECT_EQ(rows[1][1], "4");
  EXPECT_EQ(rows[1][2], "<null>");
  EXPECT_EQ(rows[2], (std::vector<std::string>{"i", "2", "-42", "<null>", "<null>", "<null>"}));
  EXPECT_EQ(rows[3], (std::vector<std::string>{"l", "3", "<null>", "<null>", "<null>",
                                               "-9223372036854775808"}));
  EXPECT_EQ(rows[4], (std::vector<std::string>{"s", "1", "<null>", "text", "<null>", "<null>"}));
  // typeof gives the storage class of the cell itself, so this proves the number was kept as text
  // and not converted to an integer.
  auto long_type =
      core_tests::QuerySqlite(db(), "SELECT typeof(valueLong) FROM data WHERE key = 'l'");
  EXPECT_EQ(long_type[0][0], "text");

  Reopen();
  EXPECT_EQ(mgr().GetString("s", "-"), "text");
  EXPECT_EQ(mgr().GetInt("i", 0), -42);
  EXPECT_EQ(mgr().GetLong("l", 0), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(mgr().GetLong("L", 0), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(mgr().GetFloat("f", 0), 0.1f);
}

TEST_F(SqlStoreTest, UpdatedFloatReadsBackAfterReopening) {
  Reopen();
  mgr().SetFloat("f", 1.5f);
  // This is the largest finite float, so any rounding upwards on the way through the file would
  // leave the float range.
  mgr().SetFloat("f", 3.4028235e38f);
  Reopen();
  EXPECT_EQ(mgr().GetFloat("f", 0), 3.4028235e38f);
  // The second SetFloat must update the existing row. With no unique key in the table, an insert
  // would silently add another.
  EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(SqlStoreTest, KeySetAsTextThenAsIntReadsTheIntAfterReopening) {
  Reopen();
  mgr().SetString("coins", "many");
  mgr().SetInt("coins", 7);
  EXPECT_EQ(mgr().GetInt("coins", 0), 7);
  Reopen();
  EXPECT_EQ(mgr().GetInt("coins", 0), 7);
  // Reading an int as a string gives its decimal text, not the default and not the earlier "many".
  EXPECT_EQ(mgr().GetString("coins", ""), "7");
  // The old text is gone from the row, not just masked.
  EXPECT_EQ(Rows(), (core_tests::Rows{{"coins", "2", "7", "<null>", "<null>", "<null>"}}));
}

TEST_F(SqlStoreTest, EveryTypeChangeRewritesTheRow) {
  Reopen();
  // Too large for 32 bits, so it needs the long column. The key then goes through long, float and
  // text, and each step has to empty the column used before it.
  mgr().SetLong("k", 5'000'000'000);
  mgr().SetFloat("k", 2.5f);
  mgr().SetString("k", "back to text");
  Reopen();
  EXPECT_EQ(mgr().GetString("k", ""), "back to text");
  EXPECT_EQ(Rows(), (core_tests::Rows{{"k", "1", "<null>", "back to text", "<null>", "<null>"}}));
}

TEST_F(SqlStoreTest, KeysWithQuotesAndSqlTextRoundTripAndDelete) {
  // Each key would break or change if pasted into a statement: a lone quote, a doubled quote that
  // could collapse into one, text that ends the statement, a parameter marker, double quotes and a
  // non-ASCII character.
  const std::vector<std::string> keys = {"it's", "a''b",       "x'); DROP TABLE data; --",
                                         "@key", "\"quoted\"", "雪"};
  Reopen();
  for (size_t i = 0; i < keys.size(); ++i) mgr().SetString(keys[i], "v'" + std::to_string(i));
  Reopen();
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_TRUE(mgr().HasKey(keys[i])) << keys[i];
    EXPECT_EQ(mgr().GetString(keys[i], ""), "v'" + std::to_string(i)) << keys[i];
  }
  // Deletion must match the same awkward keys exactly; the row count and the mirror are both
  // checked after reopening.
  for (const auto& key : keys) mgr().DeleteValue(key);
  EXPECT_FALSE(mgr().HasKey("it's"));
  Reopen();
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(mgr().playerData()->dataHashTable().empty());
}

TEST_F(SqlStoreTest, LoadingSkipsUnknownTypesAndLaterRowsWin) {
  // Written with raw SQL, before the store opens, because these rows have to be in the file when
  // it is loaded.
  ASSERT_TRUE(
      core_tests::ExecSqlite(db(),
                             "CREATE TABLE data (key TEXT, valueType INTEGER, valueInt INTEGER, "
                             "valueString TEXT, valueFloat REAL, "
                             "valueLong TEXT);"
                             "INSERT INTO data VALUES ('dup', 1, NULL, 'first', NULL, NULL);"
                             "INSERT INTO data VALUES ('dup', 2, 9, NULL, NULL, NULL);"
                             "INSERT INTO data VALUES ('odd', 7, 1, 'x', NULL, NULL);"
                             "INSERT INTO data VALUES ('badlong', 3, NULL, NULL, NULL, 'abc');"));
  Reopen();
  // The rows for 'dup' are loaded in order, text 'first' and then int 9, and the later one
  // replaces the earlier.
  EXPECT_EQ(mgr().GetInt("dup", 0), 9);
  EXPECT_FALSE(mgr().HasKey("odd"));
  // A long that does not parse is loaded as 0 under its key, so the caller's default of 5 is not
  // used: the key exists.
  EXPECT_EQ(mgr().GetLong("badlong", 5), 0);
}

TEST_F(SqlStoreTest, NumbersOfAMirroredTextThatDoesNotParseGiveTheDefault) {
  Reopen();
  mgr().SetString("t", "abc");
  mgr().SetString("n", "12");
  // Here the conversion happens in the getter. "abc" is no number, so the default 3 comes back,
  // whereas "12" below converts to 12.
  EXPECT_EQ(mgr().GetInt("t", 3), 3);
  EXPECT_EQ(mgr().GetLong("t", 4), 4);
  EXPECT_EQ(mgr().GetFloat("t", 5.f), 5.f);
  EXPECT_EQ(mgr().GetInt("n", 0), 12);
  mgr().SetLong("big", 5'000'000'000);
  EXPECT_EQ(mgr().GetString("big", ""), "5000000000");
}

TEST_F(SqlStoreTest, WithoutAnOpenStoreEverythingIsDefault) {
  // The fixture has cleared the manager and nothing has opened it, so this write is dropped rather
  // than kept for later.
  mgr().SetString("a", "b");
  EXPECT_EQ(mgr().GetString("a", "d"), "d");
  EXPECT_EQ(mgr().GetInt("a", 4), 4);
  EXPECT_FALSE(mgr().HasKey("a"));
  mgr().DeleteValue("a");
  // None of the calls above may create the database as a side effect.
  EXPECT_FALSE(fs::exists(db()));
  Reopen();
  // An empty key is refused even with the store open, in the mirror and in the file alike.
  mgr().SetString("", "empty key");
  EXPECT_FALSE(mgr().HasKey(""));
  EXPECT_TRUE(Rows().empty());
}

TEST_F(SqlStoreTest, ClearLetsGoOfTheFile) {
  Reopen();
  mgr().SetInt("a", 1);
  // Checking that the file is held first gives the later false its meaning: the probe can see this
  // descriptor, so Clear released it.
  EXPECT_TRUE(core_tests::ProcessHoldsFile(db()));
  mgr().Clear();
  EXPECT_FALSE(core_tests::ProcessHoldsFile(db()));
  EXPECT_EQ(mgr().GetInt("a", 0), 0);
}

TEST_F(SqlStoreTest, LegacyFileIsCopiedOnceAndKept) {
  ASSERT_TRUE(core_tests::ExecSqlite(
      legacy(),
      "CREATE TABLE data (key TEXT, valueType INTEGER, valueInt INTEGER, valueString TEXT, "
      "valueFloat REAL, "
      "valueLong TEXT); INSERT INTO data VALUES ('old', 1, NULL, 'legacy', NULL, NULL);"));
  // Taken before the store opens, to prove below that copying leaves the legacy file byte for byte
  // as it was.
  auto legacy_bytes = engine::ReadFile(legacy());
  Reopen();
  EXPECT_EQ(mgr().GetString("old", ""), "legacy");
  mgr().SetString("old", "changed");
  mgr().SetInt("new", 1);
  // Copying the legacy file again at this second opening would bring back 'legacy' and lose the
  // key "new".
  Reopen();
  // The copy made at the first opening is used from then on.
  EXPECT_EQ(mgr().GetString("old", ""), "changed");
  EXPECT_EQ(mgr().GetInt("new", 0), 1);
  ASSERT_TRUE(fs::exists(legacy()));
  EXPECT_EQ(engine::ReadFile(legacy()), legacy_bytes);
  EXPECT_FALSE(fs::exists(db() + ".copy"));
}

TEST_F(SqlStoreTest, ExistingTargetIsUsedWhenTheLegacyFileIsThereToo) {
  // Both files get the same key with different values, so the value read back tells which file was
  // used.
  const std::string schema =
      "CREATE TABLE data (key TEXT, valueType INTEGER, valueInt INTEGER, valueString TEXT, "
      "valueFloat REAL, "
      "valueLong TEXT);";
  ASSERT_TRUE(core_tests::ExecSqlite(
      legacy(), schema + "INSERT INTO data VALUES ('k', 1, NULL, 'legacy', NULL, NULL);"));
  ASSERT_TRUE(core_tests::ExecSqlite(
      db(), schema + "INSERT INTO data VALUES ('k', 1, NULL, 'target', NULL, NULL);"));
  Reopen();
  EXPECT_EQ(mgr().GetString("k", ""), "target");
  EXPECT_TRUE(fs::exists(legacy()));
}

struct DamagedFile {
  const char* name;
  std::string bytes;
};

TEST_F(SqlStoreTest, DamagedFilesFailClearlyAndAreLeftAsTheyWere) {
  // A real database with a few pages, then cut short in different ways.
  const std::string schema =
      "CREATE TABLE data (key TEXT, valueType INTEGER, valueInt INTEGER, valueString TEXT, "
      "valueFloat REAL, "
      "valueLong TEXT);";
  std::string fill;
  // With 100 characters in each of 200 values the data exceeds 20,000 bytes, enough for the three
  // 4096-byte pages required below.
  for (int i = 0; i < 200; ++i) {
    fill += "INSERT INTO data VALUES ('k" + std::to_string(i) + "', 1, NULL, '" +
            std::string(100, 'x') + "', NULL, NULL);";
  }
  ASSERT_TRUE(core_tests::ExecSqlite(db(), "BEGIN;" + schema + fill + "COMMIT;"));
  const std::string whole = *engine::ReadFile(db());
  ASSERT_GT(whole.size(), 3 * 4096u);

  // 60 bytes end inside SQLite's 100-byte header, and 4096 leave just the first page. Half of a
  // whole number of pages is a multiple of 2048, so the extra 17 bytes put the third cut off any
  // page boundary. The last case has no SQLite header at all.
  const std::vector<DamagedFile> cases = {
      {"cut inside the header", whole.substr(0, 60)},
      {"first page only", whole.substr(0, 4096)},
      {"cut in the middle", whole.substr(0, whole.size() / 2 + 17)},
      {"not a database", std::string("this is a save file, honestly\n") + std::string(5000, 'z')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Releases the file of the previous case before it is replaced.
    mgr().Clear();
    ASSERT_TRUE(engine::WriteFileAtomic(db(), c.bytes));
    // Warnings pile up across the cases, so each one is measured against the count at its own
    // start.
    int warnings_before = CountLogs(engine::LogType::Warning, "SqlData");
    Reopen();
    // A write and a delete are attempted on purpose: if the store touched the damaged file at all,
    // the byte comparison below would show it.
    mgr().SetString("fresh", "value");
    mgr().DeleteValue("k1");
    mgr().Clear();
    EXPECT_EQ(*engine::ReadFile(db()), c.bytes);
    EXPECT_GT(CountLogs(engine::LogType::Warning, "SqlData"), warnings_before);
  }
}

TEST_F(SqlStoreTest, FailedStatementsStillChangeTheMirror) {
  Reopen();
  // Removes the table through a second connection, so the store's next statement fails although it
  // opened normally.
  ASSERT_TRUE(core_tests::ExecSqlite(db(), "DROP TABLE data"));
  mgr().SetString("k", "v");
  EXPECT_EQ(mgr().GetString("k", ""), "v");
  EXPECT_GE(CountLogs(engine::LogType::Warning, "===[SqlData ExecuteNonQuery]==:  "), 1);
}

TEST_F(SqlStoreTest, TableAndColumnNamesComeOnlyFromTheTablesOwnList) {
  Reopen();
  SqlData& data = *mgr().playerData();
  // One name against two types is refused with a single error.
  data.SQL_CreateTable({"key"}, {"TEXT", "INTEGER"});
  EXPECT_EQ(CountLogs(engine::LogType::Error, "col Count != col Type Count."), 1);

  ASSERT_TRUE(core_tests::ExecSqlite(db(), "DROP TABLE data"));
  // One unknown name, or below one unknown type, is enough to refuse the whole table, although the
  // entries beside it are valid.
  data.SQL_CreateTable({"key", "evil TEXT); DROP TABLE x; --"}, {"TEXT", "TEXT"});
  data.SQL_CreateTable({"key", "valueType"}, {"TEXT", "BLOB); --"});
  EXPECT_FALSE(data.ExistTable("data"));

  EXPECT_FALSE(data.SQL_Select("key FROM data; DROP TABLE data; --"));
  EXPECT_FALSE(data.ExistTable("data' OR '1'='1"));
  // The store's own lists pass the same check, which shows that the refusals above came from the
  // foreign entries.
  data.SQL_CreateTable(data.COL_NAMES(), data.COL_TYPES());
  EXPECT_TRUE(data.ExistTable("data"));
  EXPECT_TRUE(data.SQL_Select("valueLong"));
}

}  // namespace
