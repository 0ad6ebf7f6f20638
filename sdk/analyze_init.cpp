/*
 * Starts TalkingData and the crash reporter with the ids from AnalyzeAsset and runs the
 * configuration checks of the switched-off adapters. AnalyzeInit::Init sets the order;
 * TalkingDataInit can also be called later by itself, and its static flags turn repeated calls
 * into no-ops.
 */
#include "sdk/analyze_init.h"

#include "core/sdk_tools_channel.h"
#include "engine/debug.h"
#include "platform/crash_reporter.h"
#include "sdk/sdk_config_assets.h"
#include "sdk/talking_data_ga.h"
#include "sdk/zsdk.h"

// Two flags, because a() is public and can be reached without Init. Whichever call gets to a()
// first fixes the channel for the run.
bool TalkingDataInit::isInit = false;
bool TalkingDataInit::isInita = false;

void TalkingDataInit::Init() {
  if (isInit) return;
  isInit = true;
  a(ZSDK::ChannelName());
}

void TalkingDataInit::a(const std::string& channel) {
  if (isInita) return;
  // Set before the config is read, so a missing app id is warned about once and not looked up
  // again.
  isInita = true;
  const AnalyzeAsset* config = AnalyzeAsset::GetConfig();
  if (!config || config->TalkingDataAppId.empty()) {
    engine::Debug::LogWarning("渠道 [" + ZSDK::ChannelName() +
                              "] ===AnalyzeAsset 中未发现 TalkingData 未配置跳过加载");
    return;
  }
  TalkingDataGA::Init(config->TalkingDataAppId, channel);
}

void TalkingDataInit::ResetForTests() {
  // Both must be cleared: with isInita still set, Init would reach a() and return there.
  isInit = isInita = false;
}

std::function<bool()>& AnalyzeInit::IsAuthenticated() {
  // A function-local static exists from the first call on, so the hook can be installed even
  // during another file's static initialisation.
  static std::function<bool()> hook;
  return hook;
}

void AnalyzeInit::Init() {
  // Calling an empty std::function throws, hence the test first; no hook counts as not
  // authenticated.
  const bool authenticated = IsAuthenticated() && IsAuthenticated()();
  // Otherwise TalkingData starts when the compliance flow stores the
  // player's authentication.
  if (authenticated || Z_SDK::Tools::IsGooglePlayOrIOS()) TalkingDataInit::Init();
  UmengInit::Init();
  BeaconAction::Init();
  const AnalyzeAsset* config = AnalyzeAsset::GetConfig();
  // A missing config ends the start here, after the analytics steps, which look up their own.
  if (!config) return;
  if (Z_SDK::Tools::IsDev()) {
    engine::Debug::LogWarning("=== Dev模式不初始化Bugly   BuglyAppID:" + config->BuglyAppID);
  } else if (config->BuglyAppID.empty()) {
    // The shipped record holds no id: a crash reporter without an app id
    // would report nowhere.
    engine::Debug::LogWarning("BuglyAppID is empty: the crash reporter is not started");
  } else {
    platform::CrashReporter::Get().Start(config->BuglyAppID);
  }
}

void UmengInit::Init() {
  const AnalyzeAsset* config = AnalyzeAsset::GetConfig();
  if (!AnalyzeAsset::CheckUmeng(config)) return;
  engine::Debug::LogWarning("===渠道 [" + ZSDK::ChannelName() +
                            "] AnalyzeAsset 中未发现 [友盟] 未配置跳过加载");
}

void BeaconAction::Init() {
  BeaconAsset* config = BeaconAsset::GetConfig();
  if (!BeaconAsset::CheckBeacon(config)) return;
  if (config) config->Version = Z_SDK::Tools::GetAppVersion();
  engine::Debug::LogWarning("渠道 [" + ZSDK::ChannelName() +
                            "] ===未发现 [腾讯灯塔统计] 未配置跳过加载");
}

void BeaconAction::Event(const std::string& /*actionId*/, const AnalyticsParams& /*parameters*/) {
  if (!m_isInit) return;
}

void GDTActionTrackAdapter::Init() {
  // The answer of the check is not used: nothing is started whichever way it goes.
  AnalyzeAsset::CheckGDTAction(AnalyzeAsset::GetConfig());
}

void BDTrackAdapter::Init() {
  AnalyzeAsset::CheckBDAction(AnalyzeAsset::GetConfig());
}
