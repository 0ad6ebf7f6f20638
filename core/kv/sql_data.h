#pragma once
// The SQLite half of the key-value store: one table "data" in
// <persistent>/zelkor/db/data.db, mirrored in memory. Reads come from the
// mirror; writes go to both. Main thread only, one statement at a time.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Zelkor::Core {

// Rows of the current statement; valid until the next statement runs.
class SqlReader {
 public:
  explicit SqlReader(sqlite3_stmt* stmt) : stmt_(stmt) {}
  // Moves to the next row; false at the end or on a failure (see failed()).
  bool Read();
  bool failed() const { return failed_; }
  const std::string& failure() const { return failure_; }
  bool IsNull(int column) const;
  std::string GetString(int column) const;
  int64_t GetInt64(int column) const;
  double GetDouble(int column) const;

 private:
  sqlite3_stmt* stmt_;
  bool failed_ = false;
  std::string failure_;
};

class SqlData {
 public:
  enum class EDataType { String = 1, Int = 2, Long = 3, Float = 4 };
  // A mirrored value, held as its own type.
  using Value = std::variant<std::string, int32_t, int64_t, float>;
  // A bound statement parameter.
  using Param = std::variant<std::nullptr_t, std::string, int64_t, double>;
  using Params = std::map<std::string, Param>;

  static constexpr const char* PATH_DATABASE = "zelkor.db";
  static constexpr const char* tableName = "data";
  static inline const std::string _KEY = "key";
  static inline const std::string _VALUE_TYPE = "valueType";
  static inline const std::string _VALUE_INT = "valueInt";
  static inline const std::string _VALUE_STRING = "valueString";
  static inline const std::string _VALUE_FLOAT = "valueFloat";
  static inline const std::string _VALUE_LONG = "valueLong";

  // Opens (and when needed first copies in the legacy file).
  SqlData();
  ~SqlData();
  SqlData(const SqlData&) = delete;
  SqlData& operator=(const SqlData&) = delete;

  void LoadData();
  bool ExistTable(const std::string& name);
  void SQL_CreateTable(const std::vector<std::string>& col,
                       const std::vector<std::string>& colType);

  void SetValue_String(const std::string& key, const std::string& value);
  void SetValue_Int(const std::string& key, int32_t value);
  void SetValue_Long(const std::string& key, int64_t value);
  void SetValue_Float(const std::string& key, float value);
  // A mirrored text that does not parse as the asked number gives the default.
  std::string GetValue_String(const std::string& key, const std::string& defaultValue) const;
  int32_t GetValue_Int(const std::string& key, int32_t defaultValue) const;
  int64_t GetValue_Long(const std::string& key, int64_t defaultValue) const;
  float GetValue_Float(const std::string& key, float defaultValue) const;
  bool ContainsKey(const std::string& key) const;
  void DeleteValue(const std::string& key);

  void SQL_Insert_String(const std::string& key, const std::string& value);
  void SQL_Insert_Int(const std::string& key, int32_t value);
  void SQL_Insert_Long(const std::string& key, int64_t value);
  void SQL_Insert_Float(const std::string& key, float value);
  void SQL_Update_String(const std::string& key, const std::string& value);
  void SQL_Update_Int(const std::string& key, int32_t value);
  void SQL_Update_Long(const std::string& key, int64_t value);
  void SQL_Update_Float(const std::string& key, float value);
  void SQL_Delete(const std::string& key);
  // A reader over one column of every row; only the table's own column
  // names are accepted.
  bool SQL_Select(const std::string& column);

  // Statement runners: failures are logged, never raised.
  bool ExecuteNonQuery(const std::string& command, const Params* _parmas);
  SqlReader* ExecuteReader(const std::string& command, const Params* _parmas = nullptr);
  bool ExecuteScalar(const std::string& command, const Params* _parmas = nullptr);
  void ReleaseCommand();
  void Close();

  // "URI=file:" + the database path; copies the legacy file in once.
  static std::string GetDataPath(const std::string& databasePath);
  static std::string DatabaseFilePath();
  static std::string LegacyFilePath();

  bool IsOpen() const { return SqlConnection != nullptr; }
  const std::unordered_map<std::string, Value>& dataHashTable() const { return dataHashTable_; }
  const std::vector<std::string>& COL_NAMES() const { return COL_NAMES_; }
  const std::vector<std::string>& COL_TYPES() const { return COL_TYPES_; }

 private:
  void Update(const std::string& key, EDataType type, const std::string& column, Param value);
  void Insert(const std::string& key, EDataType type, const std::string& column, Param value);
  bool Prepare(const std::string& command, const Params* params, const char* tag);
  // The count of a one-value query, or none when the query failed.
  std::optional<int64_t> QueryCount(const std::string& command, const Params* params);
  // The file answers but is not a readable database: stop writing to it.
  void Abandon(const std::string& why);

  sqlite3* SqlConnection = nullptr;
  sqlite3_stmt* SqlCommand = nullptr;
  std::unique_ptr<SqlReader> SqlDataReader;
  std::unordered_map<std::string, Value> dataHashTable_;
  std::vector<std::string> COL_NAMES_;
  std::vector<std::string> COL_TYPES_;
};

}  // namespace Zelkor::Core
