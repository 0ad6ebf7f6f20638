/*
 * Picks the source of the version text by channel and reports the outcome through Answer.
 * StartCheck answers null at once when IsHardCore() holds, reads RemoteConfig for GooglePlay and
 * IOS_EN, and downloads the URL for the other channels. Both texts go through GetCurVersionInfo,
 * so an unreadable text, an absent list and an unlisted channel all reach the caller as null.
 */
#include "services/check_version.h"

#include "core/http_client.h"
#include "core/json/json_util.h"
#include "core/sdk_tools_channel.h"
#include "core/sdk_tools_time.h"
#include "engine/debug.h"
#include "sdk/remote_config.h"

ZK_REGISTER_COMPONENT_AS(Zelkor::CheckVersion, "Zelkor.CheckVersion");

namespace Zelkor {

const VersionInfo* VersionInfos::GetVersionInfo() const {
  if (!data) return nullptr;
  const std::string channel = Z_SDK::Tools::GetChannelStr();
  for (const VersionInfo& info : *data)
    if (info.name == channel) return &info;
  return nullptr;
}

std::optional<VersionInfo> CheckVersion::GetCurVersionInfo(const std::string& text) {
  std::optional<VersionInfos> infos = Core::JsonUtil::FromJson<VersionInfos>(text, "VersionInfos");
  if (!infos) return std::nullopt;
  if (!infos->data) {
    engine::Debug::Log("未获取到版本信息");
    return std::nullopt;
  }
  // Copied out, because the pointer leads into `infos`, which ends with this function.
  if (const VersionInfo* info = infos->GetVersionInfo()) return *info;
  engine::Debug::Log("未获取到渠道:" + Z_SDK::Tools::GetChannelStr() + "的版本信息");
  return std::nullopt;
}

void CheckVersion::Answer(const Action& call, const std::optional<VersionInfo>& info) {
  // The record is lent for the length of the call only; a callback that needs it later must copy
  // it.
  if (call) call(info ? &*info : nullptr);
}

void CheckVersion::ReadRemote(const Action& call) {
  if (!RemoteConfig::isFetchComplete) return;
  const std::string text = RemoteConfig::GetVersion();
  Answer(call, text.empty() ? std::nullopt : GetCurVersionInfo(text));
}

// The callback is taken by value because the coroutine outlives the StartCheck call that began it.
// It sleeps before each look, so 30 steps give up after about 30 seconds.
engine::Routine CheckVersion::WaitRemote(Action call) {
  for (int step = 0; step < kRemoteWaitSteps; ++step) {
    co_await engine::WaitSeconds(1);
    if (RemoteConfig::isFetchComplete) {
      ReadRemote(call);
      co_return;
    }
  }
  engine::Debug::Log("RemoteConfig Version Time Out");
  Answer(call, std::nullopt);
}

void CheckVersion::StartCheck(Action callback, const std::string& url) {
  action = callback;
  // Each check answers its own caller, even when another one starts
  // before it is answered.
  using Z_SDK::ChannelID;
  if (Z_SDK::Tools::IsHardCore()) {
    Answer(callback, std::nullopt);
    return;
  }
  const ChannelID channel = Z_SDK::Tools::Channel();
  if (channel == ChannelID::GooglePlay || channel == ChannelID::IOS_EN) {
    // With the configuration already fetched, the callback runs before StartCheck returns.
    if (RemoteConfig::isFetchComplete)
      ReadRemote(callback);
    else
      StartCoroutine(WaitRemote(callback));
    return;
  }
  if (url.empty()) {
    Answer(callback, std::nullopt);
    return;
  }
  Core::HttpClient::Get(url, [callback](Core::HttpRet& ret) {
    if (!ret.isOk()) {
      engine::Debug::Log("Version Url Request Error");
      Answer(callback, std::nullopt);
      return;
    }
    Answer(callback, GetCurVersionInfo(ret.text()));
  });
}

}  // namespace Zelkor
