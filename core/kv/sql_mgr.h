#pragma once
// Owner of the one open SQLite store of the key-value store. Without an open
// store every read gives its default and writes are dropped.
#include <cstdint>
#include <memory>
#include <string>

#include "core/kv/sql_data.h"
#include "core/singletons/singleton.h"

namespace Zelkor::Core {

class SqlMgr : public Singleton<SqlMgr> {
  friend class SingletonCreator;

 public:
  // Closes any open store, then opens the file and loads it.
  void Init();
  // Closes the open store; afterwards no handle to the database file remains.
  void Clear();

  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int32_t value);
  void SetLong(const std::string& key, int64_t value);
  void SetFloat(const std::string& key, float value);
  std::string GetString(const std::string& key, const std::string& defaultValue);
  int32_t GetInt(const std::string& key, int32_t defaultValue);
  int64_t GetLong(const std::string& key, int64_t defaultValue);
  float GetFloat(const std::string& key, float defaultValue);
  void DeleteValue(const std::string& key);
  bool HasKey(const std::string& key);

  SqlData* playerData() const { return playerData_.get(); }

 private:
  SqlMgr() = default;
  bool Usable(const std::string& key) const { return playerData_ && !key.empty(); }

  std::unique_ptr<SqlData> playerData_;
};

}  // namespace Zelkor::Core
