/*
 * Keeps the preferences in one process-wide Store and mirrors them to a JSON file. Public
 * functions that touch the store lock its mutex themselves, and the mutex is not recursive, so
 * they must not call one another while holding it. Reads and changes first go through
 * EnsureLoaded; changes only mark the store dirty, and WriteLocked puts it on disk.
 */
#include "engine/player_prefs.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/application.h"
#include "engine/debug.h"
#include "engine/file_io.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
  std::mutex mutex;
  bool loaded = false;
  std::string path;
  std::map<std::string, Value> values;
  bool dirty = false;
};

Store& store() {
  static Store s;
  return s;
}

std::string CurrentPath() { return Application::persistentDataPath() + "/PlayerPrefs.json"; }

// Caller holds the lock.
void EnsureLoaded(Store& s) {
  // Compared on each call, so that a changed data folder brings in its own file.
  std::string path = CurrentPath();
  if (s.loaded && s.path == path) return;
  s.values.clear();
  s.dirty = false;
  s.path = path;
  // Set before reading, so a missing or unreadable file counts as loaded and empty and is not
  // tried again on each call.
  s.loaded = true;
  auto text = ReadFile(path);
  if (!text) return;
  // With exceptions switched off, a syntax error gives a discarded value, which is not an object
  // and ends in the branch below.
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_object()) {
    Debug::LogError("PlayerPrefs: unreadable file " + path + ", starting empty");
    return;
  }
  for (auto& [key, entry] : doc.items()) {
    if (!entry.is_object() || !entry.contains("v")) continue;
    const auto& v = entry["v"];
    std::string type = entry.value("t", "");
    if (type == "i" && v.is_number_integer()) s.values[key] = v.get<int>();
    else if (type == "f" && v.is_number()) s.values[key] = v.get<float>();
    else if (type == "s" && v.is_string()) s.values[key] = v.get<std::string>();
  }
}

// Caller holds the lock. Each value is stored with a type tag: the int 5 under "lives" becomes
// "lives": {"t": "i", "v": 5}.
void WriteLocked(Store& s) {
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [key, value] : s.values) {
    if (auto* i = std::get_if<int>(&value)) doc[key] = {{"t", "i"}, {"v", *i}};
    else if (auto* f = std::get_if<float>(&value)) doc[key] = {{"t", "f"}, {"v", *f}};
    else doc[key] = {{"t", "s"}, {"v", std::get<std::string>(value)}};
  }
  // Invalid UTF-8 in a text is replaced instead of making dump throw. A failed write leaves the
  // store dirty, so the next flush tries again.
  if (WriteFileAtomic(s.path, doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace)))
    s.dirty = false;
}

template <class T>
T Get(const std::string& key, const T& fallback) {
  auto& s = store();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s);
  auto it = s.values.find(key);
  if (it == s.values.end()) return fallback;
  // No conversion between types: after SetInt, GetFloat on the same key returns the fallback.
  if (auto* v = std::get_if<T>(&it->second)) return *v;
  return fallback;
}

void Set(const std::string& key, Value value) {
  auto& s = store();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s);
  auto it = s.values.find(key);
  // An equal value of the same type causes no write; int 1 and float 1 count as different.
  if (it != s.values.end() && it->second == value) return;
  s.values[key] = std::move(value);
  s.dirty = true;
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int d) { return Get<int>(key, d); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float d) { return Get<float>(key, d); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& d) {
  return Get<std::string>(key, d);
}

bool PlayerPrefs::HasKey(const std::string& key) {
  auto& s = store();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s);
  return s.values.count(key) > 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  auto& s = store();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s);
  if (s.values.erase(key)) s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
  auto& s = store();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s);
  s.values.clear();
  s.dirty = true;
}

void PlayerPrefs::Save() {
  auto& s = store();
  std::lock_guard lock(s.mutex);
  // Needed even for a plain save: after Reload the map is empty and would otherwise overwrite the
  // file.
  EnsureLoaded(s);
  WriteLocked(s);
}

void PlayerPrefs::FlushIfDirty() {
  auto& s = store();
  std::lock_guard lock(s.mutex);
  // Does not load anything, and writes only while the data folder is still the one the values came
  // from.
  if (s.loaded && s.dirty && s.path == CurrentPath()) WriteLocked(s);
}

void PlayerPrefs::Reload() {
  auto& s = store();
  std::lock_guard lock(s.mutex);
  // Changes not yet written are dropped; call Save first to keep them.
  s.loaded = false;
  s.values.clear();
  s.dirty = false;
}

std::string PlayerPrefs::FilePath() { return CurrentPath(); }

}  // namespace engine
