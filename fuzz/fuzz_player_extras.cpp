// Outside texts of the player services: remote configuration values, the
// version record and the install referrer (its parse and its AES-GCM
// record). The first byte picks the reader; nothing may crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/crypto/aes_gcm.h"
#include "core/crypto/base64.h"
#include "core/crypto/hex.h"
#include "core/sdk_tools_channel.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/debug.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "sdk/google_play_install_referrer.h"
#include "sdk/remote_config.h"
#include "sdk/talking_data_ga.h"
#include "services/check_version.h"

namespace {

constexpr const char* kKey = "000102030405060708090a0b0c0d0e0f";
constexpr const char* kNonce = "a1a2a3a4a5a6a7a8a9aaabac";

void ReadRemote(const std::string& text) {
  try {
    Zelkor::RemoteConfig::ToBoolean(text);
  } catch (const Zelkor::FormatException&) {
  }
  try {
    Zelkor::RemoteConfig::ToLong(text);
  } catch (const Zelkor::FormatException&) {
  }
  try {
    Zelkor::RemoteConfig::ToDouble(text);
  } catch (const Zelkor::FormatException&) {
  }
}

// The text as the campaign record, sealed under the configured key.
std::string SealedReferrer(const std::string& record) {
  std::string b64 = Zelkor::Core::AesGcm::EncryptWithNonce(record, kKey, *core::HexDecode(kNonce));
  std::string raw = core::Base64Decode(b64).value_or(std::string(12, '\0'));
  return R"(utm_source=x&utm_content={"source":{"data":")" + core::HexEncode(raw.substr(12)) +
         R"(","nonce":")" + kNonce + R"("}})";
}

// Raw bytes split into key, nonce and cipher text by the first two bytes.
void DecryptRaw(const std::string& bytes) {
  if (bytes.size() < 2) return;
  const size_t keyLen = static_cast<unsigned char>(bytes[0]) % 40;
  const size_t nonceLen = static_cast<unsigned char>(bytes[1]) % 20;
  std::string rest = bytes.substr(2);
  std::string key = rest.substr(0, keyLen);
  std::string nonce = rest.size() > keyLen ? rest.substr(keyLen, nonceLen) : "";
  std::string cipher = rest.size() > keyLen + nonceLen ? rest.substr(keyLen + nonceLen) : "";
  GooglePlayInstallReferrer::Decrypt(cipher, nonce, key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = [] {
    engine::Debug::SetEcho(false);
    auto dir = std::filesystem::temp_directory_path() / "fuzz_player_extras";
    std::filesystem::create_directories(dir / "res");
    std::ofstream(dir / "res" / "FBInstallReferrerAsset.json")
        << R"({"FB_Install_Referrer_Decryption_Key": ")" << kKey << R"("})";
    engine::Resources::SetRoot((dir / "res").string());
    engine::Application::Facts().persistentDataPath = dir.string();
    engine::Runtime::Reset(std::make_unique<engine::ManualClock>());
    Z_SDK::Tools::SetChannelID(Z_SDK::ChannelID::TapTap);
    return true;
  }();
  (void)once;
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 5) {
    case 0:
      ReadRemote(text);
      break;
    case 1:
      Zelkor::CheckVersion::GetCurVersionInfo(text);
      break;
    case 2:
      GooglePlayInstallReferrer::Parse(text);
      break;
    case 3:
      GooglePlayInstallReferrer::Parse(SealedReferrer(text));
      break;
    case 4:
      DecryptRaw(text);
      break;
  }
  // Delayed sends run and the analytics queue stays small.
  engine::Runtime::Get().StepFrames(1, 4.0);
  TalkingDataGA::eventCache.clear();
  return 0;
}
