/*
 * Passes campaign fields to Firebase in two ways. After the delay, SendUserProperty starts a
 * routine that sets the user properties one by one, and logs them together as one event in the
 * same call. Only the routine waits for Firebase's start flag; the event does not.
 */
#include "sdk/install_referrer_send.h"

#include <memory>

#include "core/timing/sdk_delay_call_action.h"
#include "engine/debug.h"
#include "engine/text_metrics.h"
#include "platform/firebase.h"
#include "sdk/remote_config.h"

namespace {

// The limit counts code points, not bytes: 24 Chinese characters pass a limit of 24 although they
// take 72 bytes in UTF-8.
std::string Cut(const std::string& text, size_t limit) {
  if (engine::TextMetrics::CodePointCount(text) <= limit) return text;
  return engine::TextMetrics::Prefix(text, limit);
}

}  // namespace

void InstallReferrerSend::SetInstallReferrerInfo(const ReferrerFields& fields) {
  // The delayed call holds this pointer, which keeps the fields alive until it runs. Without a
  // delay host nothing is sent.
  auto send = std::make_shared<InstallReferrerSend>();
  send->dic = fields;
  if (Z_SDK::DelayCallAction* host = Z_SDK::DelayCallAction::Instance())
    host->DelayAction(3, [send] { send->SendUserProperty(); });
}

void InstallReferrerSend::SendUserProperty() {
  if (Z_SDK::DelayCallAction* host = Z_SDK::DelayCallAction::Instance())
    host->AddCoroutine(kRoutineName, SendProperties(dic));
  OnEvent("install_referrer", dic);
}

// Takes the fields by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
engine::Routine InstallReferrerSend::SendProperties(ReferrerFields fields) {
  auto started = [] { return Zelkor::RemoteConfig::isFirebaseInitSuc; };
  co_await engine::WaitUntil(started);
  for (const auto& [key, value] : fields) {
    SetUserProperty(key, value);
    co_await engine::WaitSeconds(0.5);
  }
  // Ends here; its name is taken again by the next parse's routine.
}

void InstallReferrerSend::OnEvent(const std::string& actionId, const ReferrerFields& parameters) {
  auto& analytics = platform::FirebaseAnalytics::Get();
  if (!analytics.present) {
    engine::Debug::LogError("FirebaseAnalytics or Parameter type not found.");
    return;
  }
  std::vector<std::pair<std::string, std::string>> built;
  for (const auto& field : parameters) {
    // Without a text parameter type every field is skipped, yet the event is still logged, with no
    // parameters.
    if (!analytics.hasTextParameter) {
      engine::Debug::LogError("No suitable constructor found for value type String in Parameter.");
      continue;
    }
    built.push_back(field);
  }
  if (!analytics.hasLogEvent) {
    engine::Debug::LogError("LogEvent method not found.");
    return;
  }
  analytics.LogEvent(actionId, std::move(built));
  engine::Debug::Log("Successfully called LogEvent using reflection.");
}

void InstallReferrerSend::SetUserProperty(const std::string& key, const std::string& paramStr) {
  auto& analytics = platform::FirebaseAnalytics::Get();
  if (!analytics.present || !analytics.hasSetUserProperty) return;
  // The prefix counts towards the limit, leaving 21 characters for the key. "at_campaign_group_id"
  // has 20 and stays whole; keys that share their first 21 characters end up with the same name.
  const std::string name = Cut("at_" + key, kNameLimit);
  analytics.SetUserProperty(name, Cut(paramStr, kValueLimit));
  engine::Debug::Log("===Firebase SetUserProperty key:" + name + " value:" + paramStr);
}
