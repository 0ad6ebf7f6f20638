/*
 * Turns typed values into text and passes them to the back-ends chosen by the configured save
 * type, then takes the reverse path on reading. The typed setters and getters all go through
 * SetString and GetString, which fetch an ordered back-end list and call Write or Read for its
 * entries. A save type without a case gives an empty list, so writes do nothing and reads return
 * the default. The configuration is looked up on each call, so a changed save type applies from
 * the next call on.
 */
#include "core/kv/kv_data.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "core/events/event_center.h"
#include "core/files/file_util.h"
#include "core/helpers/engine_extensions.h"
#include "core/kv/sql_mgr.h"
#include "core/logging/log.h"
#include "engine/player_prefs.h"

namespace fs = std::filesystem;

namespace Zelkor::Core {

namespace {

enum class Backend { File, Prefs, Sql };

// Back-ends written, in order, for each value of saveType.
std::vector<Backend> WriteOrder(int saveType) {
  // The numbers are sums of the KvDataSaveType flags: 5 is Default 1 + Sql 4 and 12 is File 8 +
  // Sql 4, so both mean file and then SQLite. NotSave (100) ends in the empty list.
  switch (saveType) {
    case 1:
    case 8:
    case 9:
      return {Backend::File};
    case 2:
      return {Backend::Prefs};
    case 3:
      return {Backend::File, Backend::Prefs};
    case 4:
      return {Backend::Sql};
    case 5:
    case 12:
      return {Backend::File, Backend::Sql};
    case 6:
      return {Backend::Sql, Backend::Prefs};
    case 10:
      return {Backend::Prefs, Backend::File};
    case 14:
      return {Backend::File, Backend::Sql, Backend::Prefs};
    default:
      return {};
  }
}

// Back-ends read, in order; the next one is asked only while the result is
// still the default.
std::vector<Backend> ReadOrder(int saveType) {
  // Type 10 asks the file first although WriteOrder writes it last, so a file value other than the
  // default wins over the preference store.
  switch (saveType) {
    case 1:
    case 8:
    case 9:
      return {Backend::File};
    case 2:
      return {Backend::Prefs};
    case 3:
    case 10:
      return {Backend::File, Backend::Prefs};
    case 4:
      return {Backend::Sql};
    case 5:
    case 12:
      return {Backend::File, Backend::Sql};
    case 6:
      return {Backend::Sql, Backend::Prefs};
    case 14:
      return {Backend::File, Backend::Sql, Backend::Prefs};
    default:
      return {};
  }
}

int CurrentSaveType() {
  return static_cast<int>(KvDataConfig::saveType);
}

// Does not check the key. Callers run IsSafeFileKey first, because fs::path drops the folder when
// an absolute path is joined to it.
std::string KeyFilePath(const std::string& key) {
  return (fs::path(KvDataConfig::fileSavePath) / key).string();
}

void EnsureSaveFolder() {
  // The error_code overload keeps a failed creation from throwing; the file access that follows
  // then meets the missing folder.
  std::error_code ec;
  fs::create_directories(KvDataConfig::fileSavePath, ec);
}

void SaveFile(const std::string& key, const std::string& value) {
  if (KvDataConfig::fileSavePath.empty()) {
    Log::e("未配置存档路径");
    return;
  }
  if (!KvData::IsSafeFileKey(key)) {
    Log::e("KvData", "key refused as a file name: " + key);
    return;
  }
  EnsureSaveFolder();
  std::optional<std::string> excMsg;
  if (!FileUtil::WriteFileByPath(KeyFilePath(key), value, excMsg) && excMsg && !excMsg->empty()) {
    Z_SDK::EventCenter::SendEvent(Z_SDK::EventCenterName::OnUserDataSignError);
    Log::e(*excMsg);
  }
}

std::string GetFileStr(const std::string& key, const std::string& defaultValue) {
  if (KvDataConfig::fileSavePath.empty()) {
    Log::e("未配置存档路径");
    return defaultValue;
  }
  if (!KvData::IsSafeFileKey(key)) {
    Log::e("KvData", "key refused as a file name: " + key);
    return defaultValue;
  }
  EnsureSaveFolder();
  const std::string path = KeyFilePath(key);
  std::error_code ec;
  // A missing file, a folder of that name and a failed status query all count as "nothing stored".
  if (!fs::is_regular_file(path, ec)) return defaultValue;
  return FileUtil::ReadFileByPath(path);
}

void Write(Backend backend, const std::string& key, const std::string& value) {
  switch (backend) {
    case Backend::File:
      SaveFile(key, value);
      break;
    case Backend::Prefs:
      engine::PlayerPrefs::SetString(key, value);
      break;
    case Backend::Sql:
      SqlMgr::Instance()->SetString(key, value);
      break;
  }
}

std::string Read(Backend backend, const std::string& key, const std::string& defaultValue) {
  switch (backend) {
    case Backend::File:
      return GetFileStr(key, defaultValue);
    case Backend::Prefs:
      return engine::PlayerPrefs::GetString(key, defaultValue);
    case Backend::Sql:
      return SqlMgr::Instance()->GetString(key, defaultValue);
  }
  return defaultValue;
}

}  // namespace

bool KvData::IsSafeFileKey(const std::string& key) {
  if (key.empty() || key == "." || key == "..") return false;
  // The explicit length 3 keeps the zero byte in the set; a plain literal would end before it.
  // "a/b" is refused, "a.b" passes.
  return key.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::string KvData::FloatText(float value) {
  // "{}" gives the shortest text that parses back to the same float: 0.1f becomes "0.1", where
  // std::to_string would give "0.100000".
  return fmt::format("{}", value);
}

std::string KvData::TypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. If it fails, the
  // raw type name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Template names stay whole, since the last "::" may lie inside the argument list:
  // "std::vector<a::B>" would be cut to "B>".
  if (name.find('<') == std::string::npos) {
    if (size_t colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
  }
  return name;
}

void KvData::SetString(const std::string& key, const std::string& value) {
  for (Backend backend : WriteOrder(CurrentSaveType())) Write(backend, key, value);
}

void KvData::SetInt(const std::string& key, int32_t value) {
  SetString(key, std::to_string(value));
}
void KvData::SetLong(const std::string& key, int64_t value) {
  SetString(key, std::to_string(value));
}
void KvData::SetFloat(const std::string& key, float value) {
  SetString(key, FloatText(value));
}
void KvData::SetBool(const std::string& key, bool value) {
  SetString(key, value ? "1" : "0");
}

std::string KvData::GetString(const std::string& key, const std::string& defaultValue) {
  std::string result = defaultValue;
  for (Backend backend : ReadOrder(CurrentSaveType())) {
    // Each back-end receives the caller's default, and getting it back is what counts as a miss.
    // If all of them miss, the result is therefore still the default.
    result = Read(backend, key, defaultValue);
    if (result != defaultValue) break;
  }
  return result;
}

int32_t KvData::GetInt(const std::string& key, int32_t defaultValue) {
  // The default travels as text too, so 7 goes in as "7" and is parsed back to 7 when nothing is
  // stored.
  return EngineExtensions::ToInt(GetString(key, std::to_string(defaultValue)), 0);
}

int64_t KvData::GetLong(const std::string& key, int64_t defaultValue) {
  return EngineExtensions::ToLong(GetString(key, std::to_string(defaultValue)), 0);
}

float KvData::GetFloat(const std::string& key, float defaultValue) {
  return EngineExtensions::ToFloat(GetString(key, FloatText(defaultValue)), 0);
}

bool KvData::GetBool(const std::string& key, bool defaultValue) {
  // Only the exact text "1" is true; "true" or "2" reads as false.
  return GetString(key, defaultValue ? "1" : "0") == "1";
}

bool KvData::HasKey(const std::string& key) {
  return SqlMgr::Instance()->HasKey(key) || engine::PlayerPrefs::HasKey(key);
}

void KvData::DeleteKey(const std::string& /*key*/) {
  Log::i("DeleteKey 暂时未实现");
}

void KvData::Open() {
  SqlMgr::Instance()->Init();
}

void KvData::Close() {
  SqlMgr::Instance()->Clear();
}

}  // namespace Zelkor::Core
