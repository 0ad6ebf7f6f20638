#include "core/user_data.h"

#include <memory>

#include "core/crypto/aes_block_cipher.h"
#include "core/crypto/base64.h"
#include "core/files/file_util.h"
#include "core/json/json_util.h"
#include "engine/application.h"
#include "engine/debug.h"

namespace Zelkor::Core {

namespace {

std::optional<UserData>& Cache() {
  static std::optional<UserData> cache;
  return cache;
}

std::string& KeySlot() {
  static std::string key = "zelkorSdkRecKey1";
  return key;
}

}  // namespace

const std::string& UserData::RecordKey() { return KeySlot(); }
void UserData::SetRecordKey(std::string key) { KeySlot() = std::move(key); }

std::string UserData::DefaultPath() {
  return engine::Application::persistentDataPath() + "/zelkor/zelkor.data";
}

std::string UserData::ToJson() const { return JsonUtil::ToJson(*this); }

std::optional<UserData> UserData::FromJsonText(const std::string& json) {
  return JsonUtil::FromJson<UserData>(json, "zelkor.data");
}

std::optional<UserData> UserData::ParseData(const std::string& path) {
  std::string text = FileUtil::ReadFileByPath(path.empty() ? DefaultPath() : path);
  // Plain JSON passes through; anything else is deciphered first.
  return JsonUtil::FromJson<UserData>(text, "zelkor.data", RecordKey());
}

UserData& UserData::GetData(bool reload) {
  auto& cache = Cache();
  if (cache && !reload) return *cache;
  cache = ParseData("");
  if (!cache) cache = UserData{};
  return *cache;
}

void UserData::Forget() { Cache().reset(); }

std::optional<std::string> UserData::AesEncrypt_ECB(const std::string& str, const std::string& key) {
  if (str.empty()) return std::nullopt;
  auto cipher = core::AesEncryptBytes(core::AesBlockMode::ECB, key, "", str);
  if (!cipher) return std::nullopt;
  return core::Base64Encode(*cipher);
}

void UserData::Save() {
  auto text = AesEncrypt_ECB(ToJson(), RecordKey());
  if (!text) {
    engine::Debug::LogWarning("user record not enciphered: the record key is not 16, 24 or 32 bytes");
    return;
  }
  // The file layer makes the folder and reports a failed write; the next
  // change writes the whole record again.
  FileUtil::WriteFileByPath(DefaultPath(), *text);
}

void UserData::SetTkId(const std::string& value) {
  tkId = value;
  Save();
}
void UserData::SetIDName(const std::string& value) {
  idName = value;
  Save();
}
void UserData::SetIDNumber(const std::string& value) {
  idNumber = value;
  Save();
}
void UserData::AddTotalTime(int num) {
  if (num <= 0) return;
  gameTotalTime += num;
  Save();
}
void UserData::AddStartCount() {
  startCount += 1;
  Save();
}
void UserData::SetDeviceID(const std::string& deviceid) {
  if (deviceID && !deviceID->empty()) return;
  deviceID = deviceid;
  Save();
}
void UserData::SetPGSID(const std::string& _pgsid) {
  if (pgsid && !pgsid->empty()) return;
  pgsid = _pgsid;
  Save();
}

}  // namespace Zelkor::Core
