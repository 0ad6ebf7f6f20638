#pragma once
// The receiver of the Java layer's messages to the object "NativeCallBack"
// (ad results, an external login's user id, the install referrer, the
// analytics start reply), made before the first scene as a child of the
// persistent object "Z_SDK". Create also hands the Java layer a log proxy
// (the Java interface com.zelkor.sdk.AndroidLog) that writes into our log.
#include <functional>
#include <string>

#include "engine/component.h"

class NativeCallBack : public engine::Behaviour {
  ZK_COMPONENT(NativeCallBack, engine::Behaviour)
 public:
  static constexpr const char* kAppTools = "com.zelkor.sdk.AppTools";
  static constexpr const char* kAndroidLog = "com.zelkor.sdk.AndroidLog";

  template <class B>
  static void Bind(engine::TypeBuilder<B>& b) {
    b.Message("InterstitialClose", &NativeCallBack::InterstitialClose);
    b.Message("RewardClose", &NativeCallBack::RewardClose);
    b.Message("RewardCallBack", &NativeCallBack::RewardCallBack);
    b.Message("InitCallBack", &NativeCallBack::InitCallBack);
    b.Message("AdLog", &NativeCallBack::AdLog);
    b.Message("UidCallBack", &NativeCallBack::UidCallBack);
    b.Message("InstallReferrer", &NativeCallBack::InstallReferrer);
    b.Message("onTalkingDataIntSuc", &NativeCallBack::onTalkingDataIntSuc);
  }

  // Makes the receiver once (and "Z_SDK" when missing) and registers the
  // log proxy; a failing registration is ignored.
  static NativeCallBack* Create();

  // Who parses the install-referrer text, on the main thread a frame after
  // it arrived; the install-referrer attribution installs it.
  static std::function<void(const std::string&)>& InstallReferrerParser();

  void InterstitialClose(const std::string& text);
  void RewardClose(const std::string& text);
  void RewardCallBack(const std::string& text);
  void InitCallBack(const std::string& text);
  void AdLog(const std::string& text);
  void UidCallBack(const std::string& text);
  void InstallReferrer(const std::string& text);
  void onTalkingDataIntSuc(const std::string& text);
};

// The game's side of the Java log interface.
class AndroidLog {
 public:
  static void ShowLog(const std::string& str);
};
