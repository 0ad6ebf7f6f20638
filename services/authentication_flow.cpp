#include "services/authentication_flow.h"

#include <exception>

#include "core/sdk_tools_channel.h"
#include "engine/debug.h"
#include "engine/player_prefs.h"
#include "sdk/analyze_init.h"
#include "services/auth_data.h"

namespace {
bool g_started = false;

void RunEndCall(const Authentication_Flow::EndCall& endCall) {
  if (!endCall) return;
  try {
    endCall();
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
  } catch (...) {
    engine::Debug::LogException(std::string("unknown exception in the consent continuation"));
  }
}
}  // namespace

bool& Authentication_Flow::RealNameRequired() {
  static bool required = false;
  return required;
}

bool Authentication_Flow::IsStarted() {
  return g_started;
}

bool Authentication_Flow::isAuth() {
  return Z_SDK::Tools::Channel() == Z_SDK::ChannelID::GooglePlay ||
         engine::PlayerPrefs::HasKey("AuthenticationSuc");
}

// The analytics start asks whether the player is authenticated already.
static const bool g_authHook = [] {
  AnalyzeInit::IsAuthenticated() = [] { return Authentication_Flow::isAuth(); };
  return true;
}();

void Authentication_Flow::ResetForTests() {
  g_started = false;
}

void Authentication_Flow::Init(EndCall endCall) {
  if (g_started) return;
  g_started = true;
  if (!RealNameRequired()) {
    AuthData::SaveAgreement("1");
    // The fixed adult identity of builds without real-name rules.
    engine::PlayerPrefs::SetInt(kAdultIdentityKey, 18);
    RunEndCall(endCall);
    return;
  }
  // Real-name builds: consent is given on the device at once; the
  // verification itself is not part of this build.
  AuthData::SaveAgreement("1");
  RunEndCall(endCall);
}

void Authentication_Flow::OpenAgeTip(const std::string& text) {
  engine::Debug::Log("age tip: " + (text.empty() ? std::string("<default>") : text));
}
