#pragma once
// Google sign-in through the platform class "com.zelkor.googleauth.GoogleLogin";
// the answer reaches the caller as "gp_" + the MD5 of the platform's
// answer. No part of the game signs in through it.
#include <functional>
#include <optional>
#include <string>

#include "core/singletons/component_singleton.h"

class GoogleAuthAdapter : public Zelkor::Core::ComponentSingleton<GoogleAuthAdapter> {
  ZK_COMPONENT(GoogleAuthAdapter, Zelkor::Core::ComponentSingleton<GoogleAuthAdapter>)
 public:
  static Zelkor::Core::ComponentSingletonAttribute SingletonAttribute() {
    return {"GoogleAuthAdapter"};
  }
  static constexpr const char* javaClass = "com.zelkor.googleauth.GoogleLogin";

  template <class B>
  static void Bind(engine::TypeBuilder<B>& b) {
    b.Message("NativeCallBack", &GoogleAuthAdapter::NativeCallBack);
  }

  std::optional<std::string> androidCall;
  bool _init = false;
  std::function<void(const std::string&)> _authResultCall;

  void Init(std::function<void(const std::string&)> authSucCall);
  void SignIn();
  void NativeCallBack(const std::string& jsonStr);
};
