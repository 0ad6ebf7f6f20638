#pragma once
// Front end of the key-value store: text values under text keys, written to
// and read from the back-ends that KvDataConfig::saveType selects.
#include <cstdint>
#include <optional>
#include <string>
#include <typeinfo>

#include "core/json/json_util.h"
#include "core/kv/kv_data_config.h"

namespace Zelkor::Core {

class KvData {
 public:
  static void SetString(const std::string& key, const std::string& value);
  static void SetInt(const std::string& key, int32_t value);
  static void SetLong(const std::string& key, int64_t value);
  static void SetFloat(const std::string& key, float value);
  static void SetBool(const std::string& key, bool value);

  static std::string GetString(const std::string& key, const std::string& defaultValue);
  // Stored texts that are not numbers read as 0, not as the default.
  static int32_t GetInt(const std::string& key, int32_t defaultValue);
  static int64_t GetLong(const std::string& key, int64_t defaultValue);
  static float GetFloat(const std::string& key, float defaultValue);
  static bool GetBool(const std::string& key, bool defaultValue);
  // The JSON record stored under the key; none when nothing (or nothing
  // readable) is stored.
  template <class T>
  static std::optional<T> GetString(const std::string& key) {
    const std::string text = GetString(key, "");
    if (text.empty()) return std::nullopt;
    return JsonUtil::FromJson<T>(text, TypeName(typeid(T)));
  }

  // The SQLite store or the preference store holds the key (files are not
  // consulted).
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void Open();
  static void Close();

  // Whether `key` may name a file in the save folder: no separators, not
  // "." or "..", not empty.
  static bool IsSafeFileKey(const std::string& key);

  static std::string FloatText(float value);
  // The type's own name, without its namespaces, for messages.
  static std::string TypeName(const std::type_info& type);
};

}  // namespace Zelkor::Core
