/*
 * Keeps typed values in one SQLite table and in a hash map that mirrors it. The constructor opens
 * the file; LoadData must follow, to create the table or fill the mirror. After that the getters
 * use the mirror alone, while the setters consult it to choose between INSERT and UPDATE, run the
 * statement and then change the mirror. Statements pass through Prepare, which first releases the
 * one before, so there is a single current command and reader. Closing keeps the mirror: reads
 * still answer, and writes change memory only and log a warning.
 */
#include "core/kv/sql_data.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "core/files/file_util.h"
#include "core/kv/string_util.h"
#include "core/logging/log.h"
#include "engine/application.h"
#include "engine/debug.h"

namespace fs = std::filesystem;

namespace Zelkor::Core {

namespace {

// Put on by GetDataPath and cut off again by the constructor, because sqlite3_open_v2 is called
// with a plain path.
constexpr const char* kUriPrefix = "URI=file:";

template <class T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  const char* first = text.data();
  const char* last = first + text.size();
  auto [ptr, ec] = std::from_chars(first, last, value);
  // The whole text must be a number in range: "12" parses, while "12a", " 12", "+12" and the empty
  // text give none.
  if (ec != std::errc() || ptr != last || text.empty()) return std::nullopt;
  return value;
}

// Column types the table may be created with.
bool IsAllowedColumnType(const std::string& type) {
  // The type word goes into the CREATE TABLE text, where nothing can be bound, so only these exact
  // spellings pass.
  return type == "TEXT" || type == "INTEGER" || type == "REAL";
}

}  // namespace

// ---------------------------------------------------------------- reader

bool SqlReader::Read() {
  // A failure sticks: later calls return false without stepping again. A normal end does not
  // stick, and SQLite would restart the statement on another step, so callers must stop at the
  // first false.
  if (!stmt_ || failed_) return false;
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) {
    failed_ = true;
    // Copied at once, since SQLite may overwrite its message on the next call.
    failure_ = sqlite3_errmsg(sqlite3_db_handle(stmt_));
  }
  return false;
}

bool SqlReader::IsNull(int column) const {
  // Ask this before reading the column with a getter that converts it; SQLite leaves the reported
  // type undefined after a conversion.
  return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

std::string SqlReader::GetString(int column) const {
  // Text is fetched before the size, so that the byte count belongs to the UTF-8 form. Using the
  // size keeps embedded zero bytes, and NULL becomes an empty string.
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  int size = sqlite3_column_bytes(stmt_, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size))
              : std::string();
}

int64_t SqlReader::GetInt64(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

double SqlReader::GetDouble(int column) const {
  return sqlite3_column_double(stmt_, column);
}

// ---------------------------------------------------------------- opening

SqlData::SqlData()
    : COL_NAMES_{_KEY, _VALUE_TYPE, _VALUE_INT, _VALUE_STRING, _VALUE_FLOAT, _VALUE_LONG},
      COL_TYPES_{"TEXT", "INTEGER", "INTEGER", "TEXT", "REAL", "TEXT"} {
  // Nothing derived from std::exception leaves the constructor. After a failure SqlConnection
  // stays null, IsOpen is false and Prepare refuses every statement, but the object can still be
  // used as a store in memory.
  try {
    std::string connection = GetDataPath(PATH_DATABASE);
    std::string path = connection.substr(std::char_traits<char>::length(kUriPrefix));
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
      // SQLite usually returns a handle even when opening fails. It carries the message and must
      // be closed, so the message is copied first. Without a handle the text comes from the result
      // code, and closing null does nothing.
      std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
      sqlite3_close_v2(db);
      engine::Debug::Log("SqlData open failed: " + message + " (" + path + ")");
      return;
    }
    // A lock held by another connection is waited for up to 2000 ms before a statement fails as
    // busy.
    sqlite3_busy_timeout(db, 2000);
    SqlConnection = db;
  } catch (const std::exception& e) {
    engine::Debug::Log(std::string("SqlData open failed: ") + e.what());
  }
}

SqlData::~SqlData() {
  Close();
}

std::string SqlData::DatabaseFilePath() {
  return (fs::path(engine::Application::persistentDataPath()) / "zelkor/db" / "data.db").string();
}

std::string SqlData::LegacyFilePath() {
  return (fs::path(engine::Application::persistentDataPath()) / "zelkor" / PATH_DATABASE).string();
}

std::string SqlData::GetDataPath(const std::string& databasePath) {
  const std::string target = DatabaseFilePath();
  const std::string legacy =
      (fs::path(engine::Application::persistentDataPath()) / "zelkor" / databasePath).string();
  // SQLite creates a missing database file but not its folder, so the folder must exist before the
  // path is opened. This call and the exists checks throw on failure, which the constructor
  // catches.
  fs::create_directories(fs::path(target).parent_path());
  // Once the target exists the legacy file is no longer looked at, so later changes to it have no
  // effect here.
  if (fs::exists(legacy) && !fs::exists(target)) {
    // Copied beside the target first, so an interrupted copy never passes
    // for the one-time copy.
    const std::string partial = target + ".copy";
    if (!FileUtil::CopyFile(legacy, partial, true))
      throw std::runtime_error("cannot copy " + legacy);
    // Both names lie in the same folder, so the finished copy takes its final name without its
    // data being moved again.
    fs::rename(partial, target);
  }
  return kUriPrefix + target;
}

// ---------------------------------------------------------------- loading

void SqlData::Abandon(const std::string& why) {
  // Logged before Close, because `why` may refer to the reader's own failure text, which Close
  // destroys together with the reader.
  Log::w("SqlData LoadData", "database unreadable, left untouched: " + why);
  Close();
}

void SqlData::LoadData() {
  if (!IsOpen()) return;
  const Params name{{"@name", std::string(tableName)}};
  // QueryCount rather than ExistTable, because a failed query and a missing table need different
  // answers here: the first closes the database, the second creates the table.
  auto count =
      QueryCount("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = @name", &name);
  if (!count) {
    // A damaged or foreign file: creating a table in it could overwrite
    // what is still there.
    Abandon("table lookup failed");
    return;
  }
  if (*count <= 0) {
    // A new table has no rows, so the mirror stays as it is.
    SQL_CreateTable(COL_NAMES_, COL_TYPES_);
    return;
  }
  auto& sql = StringUtil::GetShareStringBuilder();
  // The column numbers used in the loop follow this order: 0 key, 1 type code, 2 int, 3 string, 4
  // float, 5 long. Changing the list means changing them too.
  sql = "SELECT key, valueType, valueInt, valueString, valueFloat, valueLong FROM data";
  SqlReader* reader = ExecuteReader(sql);
  if (!reader) return;
  while (reader->Read()) {
    std::string key = reader->GetString(0);
    // The type code alone decides which value column is read. A row with an unknown code is left
    // out of the mirror, and if a key occurs twice the row read last wins.
    switch (reader->GetInt64(1)) {
      case static_cast<int>(EDataType::String):
        dataHashTable_[key] = reader->GetString(3);
        break;
      case static_cast<int>(EDataType::Int):
        dataHashTable_[key] = static_cast<int32_t>(reader->GetInt64(2));
        break;
      case static_cast<int>(EDataType::Long):
        // Longs are stored as decimal text; a text that does not parse becomes 0.
        dataHashTable_[key] = ParseNumber<int64_t>(reader->GetString(5)).value_or(0);
        break;
      case static_cast<int>(EDataType::Float):
        dataHashTable_[key] = static_cast<float>(reader->GetDouble(4));
        break;
      default:
        break;
    }
  }
  // Read returns false both at the end and on an error, so the two are told apart here. Rows
  // mirrored before the error stay readable after the database is closed.
  if (reader->failed()) {
    Abandon(reader->failure());
    return;
  }
  ReleaseCommand();
}

// False means either no such table or a failed query.
bool SqlData::ExistTable(const std::string& name) {
  const Params params{{"@name", name}};
  return ExecuteScalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = @name",
                       &params);
}

void SqlData::SQL_CreateTable(const std::vector<std::string>& col,
                              const std::vector<std::string>& colType) {
  // The two lists are paired by index, so they must be equally long.
  if (col.size() != colType.size()) {
    Log::e("col Count != col Type Count.");
    return;
  }
  auto& sql = StringUtil::GetShareStringBuilder();
  sql = "CREATE TABLE ";
  sql += tableName;
  sql += " (";
  for (size_t i = 0; i < col.size(); ++i) {
    // Names reach the statement text only from the table's own list.
    bool known = false;
    for (const auto& name : COL_NAMES_) known = known || name == col[i];
    // One refused column cancels the whole table, since the statement runs only after the loop.
    // COL_NAMES_ with COL_TYPES_ gives "CREATE TABLE data (key TEXT, valueType INTEGER, valueInt
    // INTEGER, valueString TEXT, valueFloat REAL, valueLong TEXT)".
    if (!known || !IsAllowedColumnType(colType[i])) {
      Log::e("SqlData SQL_CreateTable", "refused column " + col[i] + " " + colType[i]);
      return;
    }
    if (i) sql += ", ";
    sql += col[i];
    sql += ' ';
    sql += colType[i];
  }
  sql += ')';
  ExecuteNonQuery(sql, nullptr);
}

// ---------------------------------------------------------------- values

void SqlData::SetValue_String(const std::string& key, const std::string& value) {
  // The mirror decides, not the database. The table declares no unique key, so one row per key
  // depends on LoadData having filled the mirror before the first write. All four setters work
  // this way.
  if (ContainsKey(key)) {
    SQL_Update_String(key, value);
  } else {
    SQL_Insert_String(key, value);
  }
  // Comes after the test above, which must still see the earlier state. The mirror takes the new
  // value, and its type, whether or not the statement succeeded.
  dataHashTable_[key] = value;
}

void SqlData::SetValue_Int(const std::string& key, int32_t value) {
  if (ContainsKey(key)) {
    SQL_Update_Int(key, value);
  } else {
    SQL_Insert_Int(key, value);
  }
  dataHashTable_[key] = value;
}

void SqlData::SetValue_Long(const std::string& key, int64_t value) {
  if (ContainsKey(key)) {
    SQL_Update_Long(key, value);
  } else {
    SQL_Insert_Long(key, value);
  }
  dataHashTable_[key] = value;
}

void SqlData::SetValue_Float(const std::string& key, float value) {
  if (ContainsKey(key)) {
    SQL_Update_Float(key, value);
  } else {
    SQL_Insert_Float(key, value);
  }
  dataHashTable_[key] = value;
}

std::string SqlData::GetValue_String(const std::string& key,
                                     const std::string& defaultValue) const {
  auto it = dataHashTable_.find(key);
  if (it == dataHashTable_.end()) return defaultValue;
  // Numbers are returned as text, so an int 5 gives "5" and a float 0.5 gives "0.5".
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::string>) {
          return v;
        } else {
          return fmt::format("{}", v);
        }
      },
      it->second);
}

namespace {

// A mirrored value as a number of type N: texts parse as decimals (a text
// that does not parse gives `fallback`), numbers convert between widths.
template <class N>
N ConvertNumber(const SqlData::Value& value, N fallback, const std::string& key) {
  return std::visit(
      [&](const auto& v) -> N {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::string>) {
          // The text must match N completely: "1.5" read as an integer gives the fallback, read as
          // a float it gives 1.5.
          if (auto parsed = ParseNumber<N>(v)) return *parsed;
          Log::w("SqlData", "value of " + key + " is not a number: " + v);
          return fallback;
        } else if constexpr (std::is_same_v<V, float> && !std::is_floating_point_v<N>) {
          // NaN and infinity have no integer form. Other floats are rounded, not cut off, and in
          // the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
          // 4.
          if (!std::isfinite(v)) return fallback;
          return static_cast<N>(std::nearbyint(v));
        } else {
          return static_cast<N>(v);
        }
      },
      value);
}

}  // namespace

int32_t SqlData::GetValue_Int(const std::string& key, int32_t defaultValue) const {
  auto it = dataHashTable_.find(key);
  return it == dataHashTable_.end() ? defaultValue
                                    : ConvertNumber<int32_t>(it->second, defaultValue, key);
}

int64_t SqlData::GetValue_Long(const std::string& key, int64_t defaultValue) const {
  auto it = dataHashTable_.find(key);
  return it == dataHashTable_.end() ? defaultValue
                                    : ConvertNumber<int64_t>(it->second, defaultValue, key);
}

float SqlData::GetValue_Float(const std::string& key, float defaultValue) const {
  auto it = dataHashTable_.find(key);
  return it == dataHashTable_.end() ? defaultValue
                                    : ConvertNumber<float>(it->second, defaultValue, key);
}

bool SqlData::ContainsKey(const std::string& key) const {
  // Answers from memory, so it works without an open database.
  return dataHashTable_.count(key) > 0;
}

void SqlData::DeleteValue(const std::string& key) {
  dataHashTable_.erase(key);
  // Runs even if the mirror lacked the key; a DELETE that matches no row still succeeds.
  SQL_Delete(key);
}

// ---------------------------------------------------------------- statements

void SqlData::Insert(const std::string& key, EDataType type, const std::string& column,
                     Param value) {
  auto& sql = StringUtil::GetShareStringBuilder();
  // For an Int this gives "INSERT INTO data (key, valueType, valueInt) VALUES (@key, 2,
  // @valueInt)". Key and value are bound, never pasted into the text, and the value columns not
  // named become NULL.
  sql = fmt::format("INSERT INTO {} ({}, {}, {}) VALUES (@{}, {}, @{})", tableName, _KEY,
                    _VALUE_TYPE, column, _KEY, static_cast<int>(type), column);
  const Params params{{"@" + _KEY, key}, {"@" + column, std::move(value)}};
  ExecuteNonQuery(sql, &params);
}

void SqlData::Update(const std::string& key, EDataType type, const std::string& column,
                     Param value) {
  // The type code and every other value column are rewritten too, so the
  // row reads back as what was written last after the store reopens.
  auto& sql = StringUtil::GetShareStringBuilder();
  // For a Long the finished text is "UPDATE data SET valueType = 3, valueInt = NULL, valueString =
  // NULL, valueFloat = NULL, valueLong = @valueLong WHERE key = @key".
  sql = fmt::format("UPDATE {} SET {} = {}", tableName, _VALUE_TYPE, static_cast<int>(type));
  for (const auto* c : {&_VALUE_INT, &_VALUE_STRING, &_VALUE_FLOAT, &_VALUE_LONG}) {
    sql += fmt::format(", {} = {}", *c, *c == column ? "@" + column : std::string("NULL"));
  }
  sql += fmt::format(" WHERE {} = @{}", _KEY, _KEY);
  const Params params{{"@" + _KEY, key}, {"@" + column, std::move(value)}};
  ExecuteNonQuery(sql, &params);
}

void SqlData::SQL_Insert_String(const std::string& key, const std::string& value) {
  Insert(key, EDataType::String, _VALUE_STRING, value);
}
void SqlData::SQL_Insert_Int(const std::string& key, int32_t value) {
  // Param has no int32_t, so the value is widened; LoadData narrows it back unchanged.
  Insert(key, EDataType::Int, _VALUE_INT, static_cast<int64_t>(value));
}
void SqlData::SQL_Insert_Long(const std::string& key, int64_t value) {
  // Written as text to suit the TEXT column valueLong, which LoadData parses again. The update
  // below must use the same form.
  Insert(key, EDataType::Long, _VALUE_LONG, std::to_string(value));
}
void SqlData::SQL_Insert_Float(const std::string& key, float value) {
  // Every float fits a double exactly, so the value survives the way through the REAL column.
  Insert(key, EDataType::Float, _VALUE_FLOAT, static_cast<double>(value));
}
void SqlData::SQL_Update_String(const std::string& key, const std::string& value) {
  Update(key, EDataType::String, _VALUE_STRING, value);
}
void SqlData::SQL_Update_Int(const std::string& key, int32_t value) {
  Update(key, EDataType::Int, _VALUE_INT, static_cast<int64_t>(value));
}
void SqlData::SQL_Update_Long(const std::string& key, int64_t value) {
  Update(key, EDataType::Long, _VALUE_LONG, std::to_string(value));
}
void SqlData::SQL_Update_Float(const std::string& key, float value) {
  Update(key, EDataType::Float, _VALUE_FLOAT, static_cast<double>(value));
}

void SqlData::SQL_Delete(const std::string& key) {
  auto& sql = StringUtil::GetShareStringBuilder();
  sql = StringUtil::Concat("DELETE FROM ", tableName, " WHERE key = @", _KEY);
  const Params params{{"@" + _KEY, key}};
  ExecuteNonQuery(sql, &params);
}

bool SqlData::SQL_Select(const std::string& column) {
  // A column name cannot be bound as a parameter, so it must equal one of the table's own names
  // before it enters the text.
  bool known = false;
  for (const auto& name : COL_NAMES_) known = known || name == column;
  if (!known) {
    Log::w("SqlData SQL_Select", "unknown column: " + column);
    return false;
  }
  auto& sql = StringUtil::GetShareStringBuilder();
  sql = StringUtil::Concat("SELECT ", column, " FROM ", tableName);
  // True means that the statement compiled and its reader is now the current one; no row has been
  // fetched yet.
  return ExecuteReader(sql) != nullptr;
}

// ---------------------------------------------------------------- runners

bool SqlData::Prepare(const std::string& command, const Params* params, const char* tag) {
  // This also destroys the reader of an earlier ExecuteReader, so a pointer to it is dead even if
  // the new statement fails to compile.
  ReleaseCommand();
  if (!SqlConnection) {
    Log::w(tag, "no open database");
    return false;
  }
  if (sqlite3_prepare_v2(SqlConnection, command.c_str(), -1, &SqlCommand, nullptr) != SQLITE_OK) {
    Log::w(tag, std::string(sqlite3_errmsg(SqlConnection)) + " in: " + command);
    ReleaseCommand();
    return false;
  }
  if (!params) return true;
  for (const auto& [name, value] : *params) {
    // Names carry their "@", as in "@key". SQLite counts parameters from 1, so 0 means that the
    // statement has no such name. The reverse case is not reported: a parameter missing from the
    // map stays NULL.
    int index = sqlite3_bind_parameter_index(SqlCommand, name.c_str());
    if (index == 0) {
      Log::w(tag, "unknown parameter " + name + " in: " + command);
      ReleaseCommand();
      return false;
    }
    int rc = std::visit(
        [&](const auto& v) -> int {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, std::nullptr_t>) {
            return sqlite3_bind_null(SqlCommand, index);
          } else if constexpr (std::is_same_v<V, std::string>) {
            // SQLITE_TRANSIENT makes SQLite copy the text, because a reader's statement can
            // outlive the caller's Params.
            return sqlite3_bind_text(SqlCommand, index, v.data(), static_cast<int>(v.size()),
                                     SQLITE_TRANSIENT);
          } else if constexpr (std::is_same_v<V, int64_t>) {
            return sqlite3_bind_int64(SqlCommand, index, v);
          } else {
            return sqlite3_bind_double(SqlCommand, index, v);
          }
        },
        value);
    if (rc != SQLITE_OK) {
      Log::w(tag, std::string(sqlite3_errmsg(SqlConnection)) + " binding " + name);
      ReleaseCommand();
      return false;
    }
  }
  return true;
}

bool SqlData::ExecuteNonQuery(const std::string& command, const Params* _parmas) {
  static constexpr const char* kTag = "SqlData ExecuteNonQuery";
  if (!Prepare(command, _parmas, kTag)) return false;
  int rc = sqlite3_step(SqlCommand);
  // A statement that returns a row also counts as success; only its first step is run and the row
  // is dropped.
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
    Log::w(kTag, sqlite3_errmsg(SqlConnection));
    ReleaseCommand();
    return false;
  }
  ReleaseCommand();
  return true;
}

SqlReader* SqlData::ExecuteReader(const std::string& command, const Params* _parmas) {
  if (!Prepare(command, _parmas, "SqlData ExecuteReader")) return nullptr;
  // The reader borrows the statement and SqlDataReader owns the reader, so callers must not delete
  // the pointer. The first row is available only after Read.
  SqlDataReader = std::make_unique<SqlReader>(SqlCommand);
  return SqlDataReader.get();
}

// Keeps three outcomes apart: a row gives its first column, no row gives 0, and an error is logged
// and gives none.
std::optional<int64_t> SqlData::QueryCount(const std::string& command, const Params* params) {
  static constexpr const char* kTag = "SqlData ExecuteScalar";
  if (!Prepare(command, params, kTag)) return std::nullopt;
  int rc = sqlite3_step(SqlCommand);
  std::optional<int64_t> result;
  if (rc == SQLITE_ROW) {
    result = sqlite3_column_int64(SqlCommand, 0);
  } else if (rc == SQLITE_DONE) {
    result = 0;
  } else {
    Log::w(kTag, sqlite3_errmsg(SqlConnection));
  }
  ReleaseCommand();
  return result;
}

bool SqlData::ExecuteScalar(const std::string& command, const Params* _parmas) {
  auto count = QueryCount(command, _parmas);
  // A failed query and a count of 0 both give false.
  return count && static_cast<int32_t>(*count) > 0;
}

void SqlData::ReleaseCommand() {
  // The reader goes first, since it holds the pointer that is finalised next. With no current
  // statement the call does nothing more.
  SqlDataReader.reset();
  if (SqlCommand) {
    sqlite3_finalize(SqlCommand);
    SqlCommand = nullptr;
  }
}

void SqlData::Close() {
  // The statement is finalised while its connection is still there. A second Close, such as the
  // destructor's after Abandon, returns at the null check.
  ReleaseCommand();
  if (!SqlConnection) return;
  // close_v2 lets go of the file even if a statement were left behind.
  if (sqlite3_close_v2(SqlConnection) != SQLITE_OK) {
    Log::w("SqlData Close", sqlite3_errmsg(SqlConnection));
  }
  // From here on IsOpen is false and Prepare turns statements away.
  SqlConnection = nullptr;
}

}  // namespace Zelkor::Core
