#pragma once
// The SDK facade's component on the persistent object "Z_SDK": the one-time
// start of the SDK layer, the channel name, the clock's start and the
// receiver of the Java layer's replies.
#include <any>
#include <functional>
#include <string>

#include "engine/component.h"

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

  // The facade; made on first use on the object "Z_SDK" (an object of that
  // name already in the scene gets the component).
  static ZSDK* Instance();
  static std::string ChannelName();
  // Starts the trusted clock while no time is known.
  static void GetServerTime();

  // Starts the SDK layer once, in a fixed order: logs, frame rate, the
  // main-thread dispatcher, the screen kept on, the clock, the analytics
  // back ends, the ad facade,
  // the frame timers, the ad-name logs, the crash handler (0.5 s later) and
  // one more start in the user record. Later calls return at once.
  void Init();
  bool IsSdkInit = false;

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
  // A JSON object; its "device_id" becomes the user record's device id
  // (as its MD5) unless one is stored already.
  void DeviceInfo(const std::string& json);

  void OnDestroy() override;

 private:
  void OnPlayVideoName(const std::any& args);
  void OnPlayInterstitialName(const std::any& args);
};
