/*
 * Finds out whether an advert is meant for this app and opens the pop-up with its name, picture
 * and address. Init picks the source by channel: remote config, which lists several adverts with
 * texts by language, or one JSON answer from the web host. Both sources name their target apps in
 * a comma-separated packageName, compared with the application's identifier, and both end in
 * Pop_SelfAD::OpenSelfAD.
 */
#include "services/self_ad_request.h"

#include <sstream>

#include "core/http_client.h"
#include "core/json/json_util.h"
#include "core/sdk_tools_channel.h"
#include "core/timing/sdk_delay_call_action.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "sdk/remote_config.h"
#include "services/authentication_flow.h"
#include "services/pop_self_ad.h"
#include "services/service_hosts.h"

namespace {

// "a,b" gives two ids and an empty text none. Spaces are kept, so "a, b" gives " b", which does
// not equal the identifier "b".
std::vector<std::string> SplitIds(const std::string& text) {
  std::vector<std::string> ids;
  std::stringstream in(text);
  std::string id;
  while (std::getline(in, id, ',')) ids.push_back(id);
  return ids;
}

// These names are compared with the systemLanguage texts of the config, so they must match them
// letter for letter.
const char* LanguageName(engine::SystemLanguage language) {
  using L = engine::SystemLanguage;
  switch (language) {
    case L::Chinese:
      return "Chinese";
    case L::ChineseSimplified:
      return "ChineseSimplified";
    case L::ChineseTraditional:
      return "ChineseTraditional";
    case L::English:
      return "English";
    case L::Japanese:
      return "Japanese";
    case L::Korean:
      return "Korean";
    case L::French:
      return "French";
    case L::German:
      return "German";
    case L::Spanish:
      return "Spanish";
    case L::Russian:
      return "Russian";
    case L::Unknown:
      return "Unknown";
  }
  return "Unknown";
}

std::string TextOf(const Zelkor::Core::Json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return "";
  // A missing or null key gives an empty text, while a value of another type gives its JSON form:
  // the number 5 becomes "5".
  return it->is_string() ? it->get<std::string>() : it->dump();
}

engine::Routine WaitRemoteConfig() {
  auto fetched = [] { return Zelkor::RemoteConfig::isFetchComplete; };
  co_await engine::WaitUntil(fetched);
  const std::string text = Zelkor::RemoteConfig::GetString("Self_AD");
  if (text.empty()) co_return;
  engine::Debug::Log("Self_AD:" + text);
  std::optional<SelfADCfgs> cfgs = Zelkor::Core::JsonUtil::FromJson<SelfADCfgs>(text, "Self_AD");
  if (!cfgs) co_return;
  SelfADShow show = cfgs->GetInfo();
  // When no entry names this app the three texts are empty, and OpenSelfAD does nothing.
  Pop_SelfAD::OpenSelfAD(show.AppName, show.ImageUrl, show.DownUrl);
}

}  // namespace

const SelfADInfo* SelfADCfg::GetInfo() const {
  if (I18N.empty()) return nullptr;
  const std::string language = LanguageName(engine::Application::systemLanguage());
  for (const SelfADInfo& info : I18N)
    if (info.systemLanguage == language) return &info;
  // No entry for the device language: the first one serves as the default. The pointer leads into
  // I18N, so it holds only as long as this config is unchanged.
  return &I18N.front();
}

bool SelfADRequest::TargetsThisApp(const std::string& packageName) {
  for (const std::string& id : SplitIds(packageName))
    if (id == engine::Application::identifier()) return true;
  return false;
}

SelfADShow SelfADCfgs::GetInfo() const {
  SelfADShow show;
  for (const SelfADCfg& cfg : data) {
    for (const std::string& id : SplitIds(cfg.packageName)) {
      if (id != engine::Application::identifier()) continue;
      // The loops go on after a match, so of two entries for this app the later one's DownUrl
      // stays.
      show.DownUrl = cfg.DownUrl;
      if (const SelfADInfo* info = cfg.GetInfo()) {
        show.AppName = info->AppName;
        show.ImageUrl = info->ImageUrl;
      }
    }
  }
  return show;
}

void SelfADRequest::Init() {
  using Z_SDK::ChannelID;
  const ChannelID channel = Z_SDK::Tools::Channel();
  if (channel == ChannelID::GooglePlay || channel == ChannelID::IOS_EN)
    FirebaseRequest();
  else
    UrlRequest();
}

void SelfADRequest::FirebaseRequest() {
  // The coroutine needs a component to run on, and this class offers none; without the instance no
  // request starts.
  if (Z_SDK::DelayCallAction* host = Z_SDK::DelayCallAction::Instance())
    host->StartCoroutine(WaitRemoteConfig());
}

void SelfADRequest::UrlRequest() {
  if (Authentication_Flow::IsEn()) return;
  const std::string url = ComplianceUrl(ComplianceServiceHosts().web, kPath);
  if (url.empty()) return;
  Zelkor::Core::HttpClient::Get(url, [](Zelkor::Core::HttpRet& ret) {
    if (!ret.isOk() || ret.text().empty()) return;
    // With the last argument false, bad JSON gives a discarded value instead of an exception, so
    // the next line can simply stop. It also turns away arrays and plain values, as TextOf looks
    // keys up in an object.
    Zelkor::Core::Json answer = Zelkor::Core::Json::parse(ret.text(), nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) return;
    if (!TargetsThisApp(TextOf(answer, "packageName"))) return;
    Pop_SelfAD::OpenSelfAD(TextOf(answer, "AppName"), TextOf(answer, "ImageUrl"),
                           TextOf(answer, "DownUrl"));
  });
}
