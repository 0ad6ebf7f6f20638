/*
 * Asks the Java layer for the install referrer and unpacks the campaign record inside it. Init
 * installs Parse as the parser that NativeCallBack hands the reply to, then starts a timer that
 * leads to GetInstallReferrer. Parse narrows the text down step by step: the campaign item, its
 * JSON envelope, the decrypted record, the list of fields. Each step can end the work, and only a
 * fully decoded record is published. The static dicProperty and _referrer hold the result of the
 * latest Parse.
 */
#include "sdk/google_play_install_referrer.h"

#include <exception>

#include "core/crypto/aes_gcm.h"
#include "core/crypto/hex.h"
#include "core/events/event_center.h"
#include "core/files/file_util.h"
#include "core/json/json_util.h"
#include "core/timing/time_mgr.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "platform/java_layer.h"
#include "sdk/analytics_ga.h"
#include "sdk/native_call_back.h"
#include "sdk/sdk_config_assets.h"

namespace {

using Zelkor::Core::Json;

constexpr const char* kCampaignMark = "utm_content=";

// Gives at least one item, even for empty text, so the caller may use back(). "a=1&b=2" gives two
// items, and a trailing '&' adds an empty one.
std::vector<std::string> SplitItems(const std::string& text) {
  std::vector<std::string> items;
  size_t start = 0;
  while (true) {
    size_t amp = text.find('&', start);
    items.push_back(text.substr(start, amp == std::string::npos ? std::string::npos : amp - start));
    if (amp == std::string::npos) break;
    start = amp + 1;
  }
  return items;
}

// The search goes on from the place of the last removal. The text to remove must not be empty,
// since an empty match would be found at the same place without end.
std::string RemoveAll(std::string text, const std::string& what) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
    text.erase(at, what.size());
  return text;
}

// The false argument turns off the parser's exceptions; malformed text comes back as a discarded
// value and is turned into nothing here.
std::optional<Json> ParseQuiet(const std::string& text) {
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

// A string is taken without its quotes; other values become their JSON text, so the number 12
// gives "12".
std::string AsText(const Json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

void GooglePlayInstallReferrer::Init() {
  // Installed before the timer check, so a reply can be parsed even when there is no timer to make
  // the request.
  NativeCallBack::InstallReferrerParser() = [](const std::string& text) { Parse(text); };
  Zelkor::Core::TimeMgr* timers = Zelkor::Core::TimeMgr::Instance();
  if (!timers) return;
  // Shared ownership keeps the counter alive after Init has returned, and copies of the callback
  // go on counting in the same value.
  auto elapsed = std::make_shared<float>(0.f);
  timers->ActionUpdate([elapsed](float dt) {
    *elapsed += dt;
    // The comparison is strict: at exactly 1 s the callback waits for another update. After that
    // it returns true whether or not the request threw.
    if (*elapsed <= 1.f) return false;
    try {
      GetInstallReferrer();
    } catch (...) {
      // No request this run.
    }
    return true;
  });
}

// Needs a settings record of the form {"appIds": ["..."]} and uses the first id. When the record,
// the list or a leading text id is missing, it logs the reason and makes no Java call.
void GooglePlayInstallReferrer::GetInstallReferrer() {
  if (engine::Application::isEditor()) return;
  std::optional<std::string> settings = engine::Resources::Load(kSettingsResource);
  std::optional<Json> record = settings ? ParseQuiet(*settings) : std::nullopt;
  if (!record || !record->is_object()) {
    engine::Debug::Log("===FacebookSettings 类型未找到。");
    return;
  }
  auto ids = record->find("appIds");
  if (ids == record->end() || !ids->is_array()) {
    engine::Debug::Log("===Fb appIds 属性未找到。");
    return;
  }
  if (ids->empty() || !ids->front().is_string()) {
    engine::Debug::Log("===FacebookSettings appIds 私有属性未找到。");
    return;
  }
  const std::string appId = ids->front().get<std::string>();
  engine::Debug::Log("===Fb AppID:" + appId);
  // The Java class lives only in the Android build.
  if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
  auto& java = platform::JavaLayer::Get();
  // Delivery is set up before the request, so the reply has a way back. "<init>" is the JVM's name
  // for a constructor, so the object is made before its Init is called.
  java.EnsureDelivery();
  java.Call(kJavaClass, "<init>");
  java.Call(kJavaClass, "Init", {appId});
}

std::optional<std::string> GooglePlayInstallReferrer::HexStringToBytes(const std::string& hex) {
  // A byte takes two digits, so "0aff" stands for two bytes. The length is tested first so that an
  // odd one gets its own message.
  if (hex.size() % 2 != 0) {
    engine::Debug::LogError("Hex string must have an even length.  string length:" +
                            std::to_string(hex.size()));
    return std::nullopt;
  }
  std::optional<std::string> bytes = core::HexDecode(hex);
  if (!bytes) engine::Debug::LogError("Hex string holds a character that is not a hex digit.");
  return bytes;
}

std::optional<std::string> GooglePlayInstallReferrer::Decrypt(const std::string& ciphertext,
                                                              const std::string& nonce,
                                                              const std::string& key) {
  std::optional<std::string> plain = Zelkor::Core::AesGcm::DecryptBytes(ciphertext, nonce, key);
  if (!plain)
    engine::Debug::Log("mac check in GCM failed (or a key, nonce or text of a wrong size)");
  return plain;
}

void GooglePlayInstallReferrer::Parse(const std::string& referrer) {
  // Cleared before any check, so a parse that stops early does not leave the fields of the
  // previous one behind.
  dicProperty.clear();
  _referrer = referrer;
  engine::Debug::Log("GooglePlayInstallReferrer->Parse:" + referrer);
  if (referrer.empty()) return;

  const std::vector<std::string> items = SplitItems(referrer);
  // The last item is only the starting choice. The loop replaces it with a marked item, and when
  // several carry the mark the last of them wins.
  std::string item = items.back();
  for (const std::string& each : items)
    if (each.find(kCampaignMark) != std::string::npos) item = each;
  engine::Debug::Log("GooglePlayInstallReferrer->Parse Last String:" + item);
  if (item.find(kCampaignMark) == std::string::npos) {
    AnalyticsGA::OnEvent("GooglePlayReferrer", "not_utm_content", "1");
    return;
  }

  const std::string campaign = RemoveAll(item, kCampaignMark);
  engine::Debug::Log("GooglePlayInstallReferrer->utm_content.Replace String:" + campaign);
  // Written before the campaign text is examined, so the file exists even when a later step gives
  // up.
  Zelkor::Core::FileUtil::WriteFile(kFileName, campaign);

  // The expected shape is {"source": {"data": "<hex>", "nonce": "<hex>"}}. Another shape ends the
  // parse without an event.
  std::optional<Json> outer = ParseQuiet(campaign);
  if (!outer || !outer->is_object()) return;
  auto source = outer->find("source");
  if (source == outer->end() || !source->is_object()) return;
  auto data = source->find("data");
  auto nonce = source->find("nonce");
  if (data == source->end() || nonce == source->end() || !data->is_string() || !nonce->is_string())
    return;

  std::optional<FBInstallReferrerAsset> asset = FBInstallReferrerAsset::Load();
  if (!asset || asset->FB_Install_Referrer_Decryption_Key.empty()) {
    engine::Debug::LogWarning("===未配置 FB_Install_Referrer_Decryption_Key");
    return;
  }
  // Each decoding runs only if the one before it succeeded. A filled cipher therefore proves that
  // key and nonceBytes are filled too, which the dereferences in the Decrypt call rely on.
  std::optional<std::string> key = HexStringToBytes(asset->FB_Install_Referrer_Decryption_Key);
  std::optional<std::string> nonceBytes =
      key ? HexStringToBytes(nonce->get<std::string>()) : std::nullopt;
  std::optional<std::string> cipher =
      nonceBytes ? HexStringToBytes(data->get<std::string>()) : std::nullopt;
  if (!cipher) return;
  std::optional<std::string> plain = Decrypt(*cipher, *nonceBytes, *key);
  if (!plain) {
    AnalyticsGA::OnEvent("GooglePlayReferrer", "DecryptError", "1");
    return;
  }

  // Empty plain text is a successful decryption with nothing in it, so it is not reported as a
  // DecryptError.
  if (plain->empty()) return;
  std::optional<Json> record = ParseQuiet(*plain);
  if (!record || !record->is_object()) return;
  for (const auto& [name, value] : record->items()) {
    if (name.empty() || value.is_null()) continue;
    dicProperty.emplace_back(name, AsText(value));
  }
  if (auto group = record->find("campaign_group_id"); group != record->end())
    engine::Debug::Log("=== Parse campaign_group_id:" + AsText(*group));

  // Reached only with a decoded record. The sender and the bus get the fields, while the
  // preference stores the referrer text as it arrived; after an earlier return the preference
  // keeps its old value.
  InstallReferrerSend::SetInstallReferrerInfo(dicProperty);
  Z_SDK::EventCenter::SendEvent(Z_SDK::EventCenterName::InstallReferrer, dicProperty);
  engine::PlayerPrefs::SetString(kPrefKey, referrer);
  engine::PlayerPrefs::Save();
}

// Also removes the parser, so Init has to run again before a reply is parsed.
void GooglePlayInstallReferrer::ResetForTests() {
  dicProperty.clear();
  _referrer.clear();
  NativeCallBack::InstallReferrerParser() = nullptr;
}
