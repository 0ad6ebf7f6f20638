#pragma once
// The SDK facade's component on the persistent object "Z_SDK": the one-time
// start of the SDK layer, three routines that run for the whole run (the
// no-network alert, the pop-up font, the online time), the back key, the
// receiver of the Java layer's replies and a few small services.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/routine.h"

namespace engine {
struct Font;
}

class ZSDK : public engine::Behaviour {
  ZK_COMPONENT(ZSDK, engine::Behaviour)
 public:
  template <class B>
  static void Bind(engine::TypeBuilder<B>& b) {
    b.Message("AlertCallBack", &ZSDK::AlertCallBack);
    b.Message("PrivacyCall", &ZSDK::PrivacyCall);
    b.Message("IdafCallBack", &ZSDK::IdafCallBack);
    b.Message("UnZipCallBack", &ZSDK::UnZipCallBack);
    b.Message("DeviceInfo", &ZSDK::DeviceInfo);
  }

  // The bundle the SDK's pop-ups take their font from.
  static constexpr const char* kFontBundle = "font";

  // The facade; made on first use on the object "Z_SDK" (an object of that
  // name already in the scene gets the component).
  static ZSDK* Instance();
  static std::string ChannelName();
  static bool IsHardCore();
  // Starts the trusted clock while no time is known.
  static void GetServerTime();
  static bool CheckSupportASTC() { return true; }
  // 1 for any Chinese, 6 for Japanese, 2 for every other language.
  static int GetNowLanguage();
  // The one-button "no network" alert whose button quits; shown at most
  // once per run, and only while the check is switched on.
  static void CheckAndShowNetworkError();

  // Starts the SDK layer once, in a fixed order: logs, frame rate, the
  // main-thread dispatcher, the screen kept on, the clock, the analytics
  // back ends, the ad facade, the frame timers, the ad-name logs, the crash
  // handler (0.5 s later) and one more start in the user record. Later
  // calls return at once.
  void Init();
  bool IsSdkInit = false;
  // Switch of the no-network alert; off unless an integrator turns it on.
  bool StartNetWorkCheck = false;
  // Seconds between two additions to the online time.
  int interval = 5;
  // The SDK pop-ups' font: the first "HanSans" font of the bundle "font",
  // or a default one when the bundle has none; null until the bundle's
  // load has ended.
  std::shared_ptr<engine::Font> font;

  // The login flag counts only on mini-game and JWF builds; everywhere
  // else the player is always logged in.
  bool IsLogin() const;
  void set_IsLogin(bool value) { _isLogin = value; }
  void Login(std::function<void()> /*callback*/) {}

  // Opens a page: in the Java web view on a device, in the system browser
  // inside the editor.
  void ShowWeb(const std::string& url);
  void ShowWebView(const std::string& url);
  // Tells the ad networks that the game exits; ending the application is
  // theirs to decide.
  void ExitGame();
  // Unzips on a worker; `callback` runs once on the main thread, whether
  // the answer comes from the unzip job or from the Java layer.
  void UnZip(const std::string& path, const std::string& destination,
             std::function<void(bool ok, const std::string& message)> callback);

  // Receivers of the Java layer's replies to "Z_SDK".
  std::function<void(const std::string&)> OnAlertCallBack;
  std::function<void()> OnPrivacyCall;
  std::function<void(bool ok, const std::string& message)> OnUnZipCallBack;

  // The native alert's button id, "1" or "2".
  void AlertCallBack(const std::string& id);
  // The privacy consent was given (the text is not used).
  void PrivacyCall(const std::string& text);
  // The advertising id.
  void IdafCallBack(const std::string& id);
  // "1" on success.
  void UnZipCallBack(const std::string& result);
  // A JSON object; a non-empty "device_id" becomes the user record's device
  // id (as its MD5) unless one is stored already.
  void DeviceInfo(const std::string& json);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The no-network alert has been shown in this run.
  static bool alertIsShow;
  // For tests: no alert shown yet.
  static void ResetForTests();

 private:
  engine::Routine CheckNetWork();
  engine::Routine IWiatFont();
  engine::Routine IOnlineGA();
  void OnPlayVideoName(const std::any& args);
  void OnPlayInterstitialName(const std::any& args);

  bool _isLogin = false;
};
