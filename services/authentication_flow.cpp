/*
 * Takes the player through consent and then identity verification, and lets the game continue as
 * soon as consent is settled. Init runs once: where the rules do not apply it stores the fixed
 * identity and calls back at once, otherwise it prepares the overlay and starts IFlow. IFlow waits
 * for consent, then for a request flag or a timeout, and opens verification beside the running
 * game. Progress lives in file-level flags, and lasting results go through AuthData.
 */
#include "services/authentication_flow.h"

#include <exception>
#include <memory>

#include "core/sdk_platform.h"
#include "core/sdk_tools_channel.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine/runtime.h"
#include "sdk/analyze_init.h"
#include "services/auth_data.h"
#include "services/authentication_client.h"
#include "services/authentication_root.h"
#include "services/authentication_settings.h"
#include "services/pop_authentication.h"
#include "services/pop_nonage_tip.h"
#include "services/pop_permissions_request.h"
#include "services/tap_tap.h"

// Defined with the overlay code and declared here by hand, so both signatures must stay the same
// and outside any namespace.
void ResetAuthenticationOverlayForTests();

namespace {

bool g_started = false;
bool g_privacyGiven = false;
Authentication_Flow::EndCall g_privacyAgreementCB;

// A throwing continuation is logged and dropped, so it cannot break the coroutine or pop-up that
// called it.
void RunDroppingExceptions(const Authentication_Flow::EndCall& call) {
  if (!call) return;
  try {
    call();
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
  } catch (...) {
    engine::Debug::LogException(std::string("unknown exception in the consent continuation"));
  }
}

bool IsAndroidDevice() {
  return Z_SDK::Platform::IsAndroid && !Z_SDK::Platform::IsEditor;
}

}  // namespace

// Setting this to true ends the wait in IFlow before its time limit.
bool Authentication_Flow::isReqAuthenticationOk = false;
bool Authentication_Flow::isUseSelf = false;

// The analytics start asks whether the player is authenticated already.
static const bool g_authHook = [] {
  // Assigned during static initialisation, before Init can run. The lambda reads the store only
  // when asked, so it reflects the state at that moment.
  AnalyzeInit::IsAuthenticated() = [] { return Authentication_Flow::isAuth(); };
  return true;
}();

bool Authentication_Flow::IsStarted() {
  return g_started;
}

// Only the presence of the verified key counts, not its value.
bool Authentication_Flow::isAuth() {
  return Z_SDK::Tools::Channel() == Z_SDK::ChannelID::GooglePlay ||
         engine::PlayerPrefs::HasKey(AuthData::kSucKey);
}

bool Authentication_Flow::isNonage() {
  return Pop_NonageTip::CalculateAge(AuthData::GetIDNumber()) < 18;
}

bool Authentication_Flow::isTapTapInstalled() {
  using Z_SDK::ChannelID;
  // On these two channels the answer is true without asking the device, so it does not prove that
  // the bridge is ready; ShowAuthenticationPop tests IsInited as well.
  const ChannelID channel = Z_SDK::Tools::Channel();
  if (channel == ChannelID::TapTap || channel == ChannelID::IOS_CN) return true;
  // The bridge first: no store query unless it was initialised.
  return TapTap::IsInited() && Z_SDK::Tools::isAppInstalled("com.taptap");
}

// More than a query: whenever it returns true it has also written consent and the fixed identity
// to the store.
bool Authentication_Flow::IsEn() {
  if (AuthData::IsUseAuthUser()) return false;
  AuthData::SaveAgreement("1");
  AuthData::SaveAuthentication();
  return true;
}

void Authentication_Flow::ResetForTests() {
  g_started = false;
  g_privacyGiven = false;
  g_privacyAgreementCB = nullptr;
  isReqAuthenticationOk = false;
  isUseSelf = false;
  ResetAuthenticationOverlayForTests();
  AuthenticationAsset::ForgetForTests();
  Zelkor::Authentication::Authentication::ResetForTests();
}

void Authentication_Flow::Init(EndCall endCall) {
  // A second call returns here and its endCall is never run.
  if (g_started) return;
  g_started = true;
  g_privacyAgreementCB = std::move(endCall);
  AuthenticationAsset::OnAfterSceneLoadRuntimeMethod();
  if (IsEn()) {
    RunDroppingExceptions(g_privacyAgreementCB);
    return;
  }
  // Consent is stored up front on Android devices, so ShowPrivacyPop passes straight through
  // there.
  if (IsAndroidDevice()) AuthData::SaveAgreement("1");
  CreateRootTransform();
  using Z_SDK::ChannelID;
  const ChannelID channel = Z_SDK::Tools::Channel();
  if (channel == ChannelID::TapTap || channel == ChannelID::IOS_CN)
    if (TapTap* taptap = TapTap::Instance())
      taptap->TapTapInit(AntiAddictionAsset::getTapTapClientID());
  // The coroutine needs the overlay component as its host. If the overlay could not be made, the
  // game continues without any pop-up.
  if (AuthenticationRoot* root = Root())
    root->StartCoroutine(IFlow(), "IFlow");
  else
    RunPrivacyAgreement();
}

void Authentication_Flow::RunPrivacyAgreement() {
  // Raised before the game's continuation runs, so IFlow can go on whatever that continuation
  // does.
  g_privacyGiven = true;
  RunDroppingExceptions(g_privacyAgreementCB);
}

engine::Routine Authentication_Flow::IFlow() {
  // This may call back before it returns, when consent is already stored; the wait below then
  // finds its condition met.
  ShowPrivacyPop([] { RunPrivacyAgreement(); }, false);
  auto consented = [] { return g_privacyGiven; };
  co_await engine::WaitUntil(consented);
  // Both times are cut to whole seconds and the difference must exceed 10, so the limit is between
  // 10 and 11 seconds. A start at 5.9 counts as 5, and the wait ends when the clock reaches 16.0.
  const long start = static_cast<long>(engine::Time::realtimeSinceStartup());
  auto settled = [start] {
    return isReqAuthenticationOk ||
           static_cast<long>(engine::Time::realtimeSinceStartup()) - start > 10;
  };
  co_await engine::WaitUntil(settled);
  ShowAuthenticationPop(nullptr, true);
}

void Authentication_Flow::ShowPrivacyPop(EndCall endCall, bool /*cosUser*/) {
  if (IsEn() || IsAndroidDevice() || AuthData::IsAgreement()) {
    if (IsAndroidDevice()) AuthData::SaveAgreement("1");
    if (endCall) endCall();
    return;
  }
  // Refusing keeps it open; agreeing stores consent and closes it.
  Pop_PermissionsRequest::Open(std::move(endCall));
}

void Authentication_Flow::ShowAuthenticationPop(EndCall endCall, bool showQuickService) {
  if (!AuthData::IsUseAuthUser()) {
    AuthData::SaveAuthentication();
    if (endCall) endCall();
    return;
  }
  // A verified minor does not leave here: with a stored age of 16 the flow goes on, so the
  // play-time check still runs.
  if (isAuth() && !isNonage()) {
    if (endCall) endCall();
    return;
  }
  // The store SDK verifies the player only where its bridge is bound; a
  // build without it falls back to the game's own pop-ups.
  if (!isUseSelf && isTapTapInstalled() && TapTap::IsInited()) {
    TapTap::Instance()->TapTapAnti(std::move(endCall));
    return;
  }
  // The steps are chained by callbacks: identity first, then the minors' check, then endCall. Each
  // closure holds its own copy of endCall because this function has returned by the time they run.
  Pop_Authentication::IfNeedOpen(
      [endCall] {
        Pop_NonageTip::IfNeedOpen([endCall] {
          // Runs before the overlay test, so a pop-up opened by the callback is counted and keeps
          // the overlay visible.
          if (endCall) endCall();
          // Hidden only when nothing else is on the overlay.
          if (ChildList().empty()) DestroyRoot();
        });
      },
      showQuickService);
}
