/*
 * Starts a platform sign-in and passes its answer to the one callback given to Init. Init must run
 * before SignIn; the answer comes back separately through NativeCallBack, which hands on a digest
 * and not the answer itself.
 */
#include "services/google_auth_adapter.h"

#include <exception>

#include "core/sdk_tools_channel.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "platform/java_layer.h"

ZK_REGISTER_COMPONENT(GoogleAuthAdapter);

void GoogleAuthAdapter::Init(std::function<void(const std::string&)> authSucCall) {
  _authResultCall = std::move(authSucCall);
  const engine::RuntimePlatform platform = engine::Application::platform();
  if (platform == engine::RuntimePlatform::Android) {
    try {
      platform::JavaLayer::Get().Call(javaClass, "<init>");
      // Set between the two calls: if "<init>" throws it stays as it was, if only "Init" throws
      // SignIn still tries the bridge.
      androidCall = javaClass;
      platform::JavaLayer::Get().Call(javaClass, "Init");
    } catch (const std::exception& e) {
      engine::Debug::LogWarning(std::string("GoogleLogin.Init: ") + e.what());
    }
  } else if (platform == engine::RuntimePlatform::IPhonePlayer) {
    engine::Debug::Log("IOS 暂不支持 Google 登录");
  }
  // Set even where no bridge was made; SignIn then passes its first check and returns quietly on
  // the empty androidCall.
  _init = true;
}

void GoogleAuthAdapter::SignIn() {
  if (!_init) {
    engine::Debug::LogError("还未初始化");
    return;
  }
  if (engine::Application::isEditor()) {
    if (_authResultCall) _authResultCall("Google_Editor_xxxx");
    return;
  }
  if (!androidCall) return;
  try {
    platform::JavaLayer::Get().Call(*androidCall, "OnSignIn");
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("GoogleLogin.OnSignIn: ") + e.what());
  }
}

void GoogleAuthAdapter::NativeCallBack(const std::string& jsonStr) {
  if (!_authResultCall) return;
  // An empty answer is passed on as an empty string, so the prefix only comes with a digest.
  _authResultCall(jsonStr.empty() ? std::string() : "gp_" + Z_SDK::Tools::md5(jsonStr));
}
