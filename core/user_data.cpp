#include "core/user_data.h"

#include <openssl/evp.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "core/sdk_tools_channel.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "engine/file_io.h"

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

const EVP_CIPHER* EcbFor(size_t keyBytes) {
  switch (keyBytes) {
    case 16: return EVP_aes_128_ecb();
    case 24: return EVP_aes_192_ecb();
    case 32: return EVP_aes_256_ecb();
    default: return nullptr;
  }
}

std::optional<std::string> Ecb(const std::string& in, const std::string& key, bool encrypt) {
  const EVP_CIPHER* cipher = EcbFor(key.size());
  if (!cipher) return std::nullopt;
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                      EVP_CIPHER_CTX_free);
  if (!ctx) return std::nullopt;
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, nullptr, encrypt ? 1 : 0) != 1)
    return std::nullopt;
  std::string out(in.size() + 32, '\0');
  int n = 0, tail = 0;
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  if (EVP_CipherUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char*>(in.data()),
                       static_cast<int>(in.size())) != 1)
    return std::nullopt;
  if (EVP_CipherFinal_ex(ctx.get(), o + n, &tail) != 1) return std::nullopt;
  out.resize(static_cast<size_t>(n + tail));
  return out;
}

std::string Base64(const std::string& bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(bytes.data()),
                          static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

void TakeText(const nlohmann::json& j, const char* name, std::optional<std::string>& field) {
  auto it = j.find(name);
  if (it == j.end()) return;
  if (it->is_string()) field = it->get<std::string>();
  else if (it->is_null()) field.reset();
}

void TakeInt(const nlohmann::json& j, const char* name, int& field) {
  auto it = j.find(name);
  if (it != j.end() && it->is_number_integer()) field = it->get<int>();
}

nlohmann::ordered_json TextOrNull(const std::optional<std::string>& v) {
  return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
}

}  // namespace

const std::string& UserData::RecordKey() { return KeySlot(); }
void UserData::SetRecordKey(std::string key) { KeySlot() = std::move(key); }

std::string UserData::DefaultPath() {
  return engine::Application::persistentDataPath() + "/zelkor/zelkor.data";
}

std::string UserData::ToJson() const {
  nlohmann::ordered_json j;
  j["tkId"] = TextOrNull(tkId);
  j["idName"] = TextOrNull(idName);
  j["idNumber"] = TextOrNull(idNumber);
  j["authID"] = TextOrNull(authID);
  j["gameTotalTime"] = gameTotalTime;
  j["startCount"] = startCount;
  j["deviceID"] = TextOrNull(deviceID);
  j["pgsid"] = TextOrNull(pgsid);
  return j.dump();
}

std::optional<UserData> UserData::FromJsonText(const std::string& json) {
  auto j = nlohmann::json::parse(json, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  UserData d;
  TakeText(j, "tkId", d.tkId);
  TakeText(j, "idName", d.idName);
  TakeText(j, "idNumber", d.idNumber);
  TakeText(j, "authID", d.authID);
  TakeInt(j, "gameTotalTime", d.gameTotalTime);
  TakeInt(j, "startCount", d.startCount);
  TakeText(j, "deviceID", d.deviceID);
  TakeText(j, "pgsid", d.pgsid);
  return d;
}

std::optional<UserData> UserData::ParseData(const std::string& path) {
  std::string text = engine::ReadFile(path.empty() ? DefaultPath() : path).value_or("");
  if (text.empty()) return std::nullopt;
  if (text[0] != '{') {
    auto bytes = Z_SDK::Tools::Base64Decode(text);
    if (!bytes) return std::nullopt;
    auto plain = Ecb(*bytes, RecordKey(), false);
    if (!plain) return std::nullopt;
    text = *plain;
  }
  return FromJsonText(text);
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
  auto cipher = Ecb(str, key, true);
  if (!cipher) return std::nullopt;
  return Base64(*cipher);
}

void UserData::Save() {
  auto text = AesEncrypt_ECB(ToJson(), RecordKey());
  if (!text) {
    engine::Debug::LogWarning("user record not enciphered: the record key is not 16, 24 or 32 bytes");
    return;
  }
  if (!engine::WriteFileAtomic(DefaultPath(), *text))
    engine::Debug::LogWarning("user record not written: " + DefaultPath());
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
