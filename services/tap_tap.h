#pragma once
// The bridge to the TapTap store's login and anti-addiction SDK, which the
// compliance flow uses on the TapTap and iOS-China channels in place of the
// game's own real-name pop-ups. The platform side answers with messages to
// this object ("TapTap"): `AntiState` and `NativeLoginCallBack`.
#include <functional>
#include <optional>
#include <string>

#include "core/singletons/component_singleton.h"

class TapTap : public Zelkor::Core::ComponentSingleton<TapTap> {
  ZK_COMPONENT(TapTap, Zelkor::Core::ComponentSingleton<TapTap>)
 public:
  static Zelkor::Core::ComponentSingletonAttribute SingletonAttribute() { return {"TapTap"}; }
  static constexpr const char* kJavaClass = "com.zelkor.taptap.TapTapLogin";
  static constexpr const char* kUserIdKey = "tatap_UserID";
  // Codes of the anti-addiction SDK.
  static constexpr int kPlayAllowed = 500;
  static constexpr int kAccountSwitched = 1001;
  static constexpr int kWindowClosed = 9002;

  template <class B>
  static void Bind(engine::TypeBuilder<B>& b) {
    b.Message("AntiState", &TapTap::AntiState);
    b.Message("NativeLoginCallBack", &TapTap::NativeLoginCallBack);
    b.Message("tapTapInit", &TapTap::tapTapInit);
    b.Message("startTapAnti", &TapTap::startTapAnti);
  }

  // The platform class once bound; empty before.
  std::optional<std::string> taptaAdpter;
  bool isInit = false;
  std::function<void()> antiEndCall;

  // Whether the bridge has been initialised in this run (without making it).
  static bool IsInited() { return Exists() && Instance()->isInit; }

  bool TapTapInit(const std::string& taptapClientID);
  void TapTapAnti(std::function<void()> endCall);
  std::string GetUserID();
  void ResetUserID();
  void AntiState(const std::string& str);
  void NativeLoginCallBack(const std::string& str);
  void TapTapLogin();
  void GetAccessToken();
  void GetCurrentProfile();
  void tapTapInit(const std::string&) {}
  void startTapAnti(const std::string&) {}

  void OnApplicationPause(bool paused) override;

  // The login answer for the log: token fields masked, other text left out.
  static std::string RedactLoginInfo(const std::string& str);

 private:
  // A static call on the bound class; Java exceptions are logged.
  void CallStatic(const std::string& method, std::vector<std::string> args = {});
};
