/*
 * Loads the compliance records shipped as resources and, once the first scene is up, settles
 * whether the real-name credentials must be requested over HTTP. OnAfterSceneLoadRuntimeMethod
 * either raises Authentication_Flow::isReqAuthenticationOk at once or starts Fetch, whose answer
 * goes to ApplySetting. That method writes the static credentials of Authentication and then
 * raises the same flag. The flag therefore says that this step is over, not that new credentials
 * arrived.
 */
#include "services/authentication_settings.h"

#include <memory>

#include "core/http_client.h"
#include "core/json/json_util.h"
#include "core/sdk_tools_channel.h"
#include "core/timing/sdk_delay_call_action.h"
#include "engine/debug.h"
#include "engine/player_prefs.h"
#include "engine/resources.h"
#include "services/auth_data.h"
#include "services/authentication_client.h"
#include "services/authentication_flow.h"
#include "services/service_hosts.h"

namespace {

constexpr const char* kSettingPath = "/api/get_authentication_setting.php";

// Null means "not loaded yet", so a missing resource is not remembered as a result and the next
// GetConfig looks again.
std::unique_ptr<AuthenticationAsset>& Cached() {
  static std::unique_ptr<AuthenticationAsset> asset;
  return asset;
}

template <class T>
std::optional<T> LoadRecord(const std::string& resource) {
  auto text = engine::Resources::Load(resource);
  if (!text) return std::nullopt;
  return Zelkor::Core::JsonUtil::FromJson<T>(*text, resource);
}

// netCfg comes from JSON as a plain int and may match no enumerator. 1 gives "vnr" and 99 gives
// "universal", while 7 falls out of the switch and gives null.
const char* EntryName(int netCfg) {
  switch (static_cast<AuthenticationAsset::GameTag>(netCfg)) {
    case AuthenticationAsset::GameTag::Vandor:
      return "vnr";
    case AuthenticationAsset::GameTag::Kesmet:
      return "kmt";
    case AuthenticationAsset::GameTag::Ortiva:
      return "ovt";
    case AuthenticationAsset::GameTag::Brimlo:
      return "bml";
    case AuthenticationAsset::GameTag::通用:
      return "universal";
  }
  return nullptr;
}

void Fetch() {
  const std::string url = ComplianceUrl(ComplianceServiceHosts().web, kSettingPath);
  if (url.empty()) {
    // No web host: the built-in credentials serve.
    Authentication_Flow::isReqAuthenticationOk = true;
    return;
  }
  // The client sends a failed request once more by itself; after that the
  // whole fetch starts again a little later.
  Zelkor::Core::HttpClient::Get(url, [](Zelkor::Core::HttpRet& ret) {
    if (!ret.isOk()) {
      // The flag stays untouched on a failure; only a later round that gets an answer goes on to
      // ApplySetting.
      if (auto* delay = Z_SDK::DelayCallAction::Instance()) delay->DelayStart(3, [] { Fetch(); });
      return;
    }
    AuthenticationAsset::ApplySetting(ret.text());
  });
}

}  // namespace

const AuthenticationAsset* AuthenticationAsset::GetConfig() {
  if (!Cached()) {
    auto asset = LoadRecord<AuthenticationAsset>("AuthenticationAsset");
    if (!asset) {
      engine::Debug::LogWarning("未发现实名认证配置文件");
      return nullptr;
    }
    Cached() = std::make_unique<AuthenticationAsset>(std::move(*asset));
  }
  return Cached().get();
}

void AuthenticationAsset::ForgetForTests() {
  Cached().reset();
}

void AuthenticationAsset::OnAfterSceneLoadRuntimeMethod() {
  // The order matters: GetConfig runs only when real-name checks are in use, so other games
  // neither load the record nor log its warning. A saved success key or a non-empty Pi makes the
  // request needless.
  const bool needed = AuthData::IsUseAuthUser() && GetConfig() &&
                      !engine::PlayerPrefs::HasKey(AuthData::kSucKey) && AuthData::GetPi().empty();
  if (!needed) {
    Authentication_Flow::isReqAuthenticationOk = true;
    return;
  }
  Fetch();
}

std::string AuthenticationAsset::RedactedSetting(const std::string& text) {
  auto json = Zelkor::Core::Json::parse(text, nullptr, false);
  // Text that does not parse cannot be searched for secrets, so only its length is reported.
  if (json.is_discarded()) return "(not JSON, " + std::to_string(text.size()) + " bytes)";
  // A lambda cannot name itself, so it receives itself as `self` to walk nested objects and
  // arrays. In {"data":[{"secretKey":"x"}]} it goes through the object, the array and the item
  // before it replaces "x".
  auto hide = [](auto& self, Zelkor::Core::Json& node) -> void {
    if (node.is_object()) {
      for (auto it = node.begin(); it != node.end(); ++it) {
        if (it.key() == "secretKey")
          it.value() = "***";
        else
          self(self, it.value());
      }
    } else if (node.is_array()) {
      for (auto& item : node) self(self, item);
    }
  };
  hide(hide, json);
  return json.dump();
}

void AuthenticationAsset::ApplySetting(const std::string& text) {
  if (Z_SDK::Tools::IsDev())
    engine::Debug::Log("==get_authentication_setting:" + RedactedSetting(text));
  std::optional<AuthenticationCfg::RootName> root;
  try {
    auto json = Zelkor::Core::Json::parse(text, nullptr, false);
    // Bad text gives a discarded value, which is no object, while a field of the wrong type can
    // throw here. Both end with an empty root.
    if (json.is_object()) root = json.get<AuthenticationCfg::RootName>();
  } catch (const std::exception&) {
    root.reset();
  }
  if (root) {
    const AuthenticationAsset* asset = GetConfig();
    const char* name = asset ? EntryName(asset->netCfg) : nullptr;
    // The first entry serves only when netCfg has no name or there is no config. A known name that
    // is not listed gives null: netCfg 2 with just a "vnr" entry keeps the present credentials,
    // yet selfAntiAddiction is still taken over.
    const AuthenticationCfg::DataItem* entry =
        name ? root->GetByName(name) : (root->data.empty() ? nullptr : &root->data.front());
    if (entry) {
      using Zelkor::Authentication::Authentication;
      Authentication::appID = entry->appID;
      Authentication::secretKey = entry->secretKey;
      Authentication::bizId = entry->bizId;
    }
    Authentication_Flow::isUseSelf = root->selfAntiAddiction;
  }
  // Raised for an unusable answer too; the credentials then stay as they were.
  Authentication_Flow::isReqAuthenticationOk = true;
}

const AuthenticationCfg::DataItem* AuthenticationCfg::RootName::GetByName(
    const std::string& name) const {
  // The first of several equal names wins. The pointer leads into `data`, so it is valid only
  // while this object lives unchanged; ApplySetting copies the strings before its root goes away.
  for (const auto& item : data)
    if (item.name == name) return &item;
  return nullptr;
}

std::string AntiAddictionAsset::getTapTapClientID() {
  // Read anew on each call; a missing record and an empty id lead to the same alert.
  auto asset = LoadRecord<AntiAddictionAsset>("AntiAddictionAsset");
  if (asset && !asset->taptapClientID.empty()) return asset->taptapClientID;
  Z_SDK::Tools::ShowNativeAlert("Error", "没有在AntiAddictionAsset中配置TapTap ClinetID", "确定",
                                "");
  return "";
}

PrivacyAsset PrivacyAsset::Load() {
  return LoadRecord<PrivacyAsset>("PrivacyAsset").value_or(PrivacyAsset{});
}
