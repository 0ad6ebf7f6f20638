#pragma once
// The persistent preference store: typed values by key in one file of the
// data folder. Safe to call from any thread. Changes are written at Save()
// and at the end of every frame in which something changed; each write goes
// to a temporary file renamed over the old one.
#include <string>

namespace engine {

class PlayerPrefs {
 public:
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int default_value = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float default_value = 0);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& default_value = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();

  // Writes pending changes, if any (the runtime calls it every frame).
  static void FlushIfDirty();
  // Forgets what is in memory; the next call reads the file of the current
  // data folder again.
  static void Reload();
  static std::string FilePath();
};

}  // namespace engine
