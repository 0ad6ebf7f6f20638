#include "services/tap_tap.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>

#include "core/json/json_util.h"
#include "core/sdk_tools_channel.h"
#include "core/tools/sdk_tools_cipher.h"
#include "engine/application.h"
#include "engine/debug.h"
#include "engine/player_prefs.h"
#include "platform/java_layer.h"
#include "sdk/zsdk.h"
#include "services/auth_data.h"

ZK_REGISTER_COMPONENT(TapTap);

namespace {

bool SkipsTapTap(const std::string& channel) {
  for (const char* name : {"HYKB", "M4399", "MMY", "M233", "Oppo", "Vivo", "HuaWei", "Xiaomi"})
    if (channel == name) return true;
  return false;
}

bool IsSecretKey(std::string key) {
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* part : {"token", "mac_key", "secret", "kid", "password"})
    if (key.find(part) != std::string::npos) return true;
  return false;
}

void Mask(Zelkor::Core::Json& j) {
  if (j.is_object()) {
    for (auto& [key, value] : j.items()) {
      if (IsSecretKey(key))
        value = "***";
      else
        Mask(value);
    }
  } else if (j.is_array()) {
    for (auto& item : j) Mask(item);
  }
}

}  // namespace

void TapTap::CallStatic(const std::string& method, std::vector<std::string> args) {
  if (!taptaAdpter) return;
  try {
    platform::JavaLayer::Get().Call(*taptaAdpter, method, std::move(args));
  } catch (const std::exception& e) {
    engine::Debug::LogWarning("TapTap." + method + ": " + e.what());
  }
}

bool TapTap::TapTapInit(const std::string& taptapClientID) {
  const engine::RuntimePlatform platform = engine::Application::platform();
  if (platform == engine::RuntimePlatform::IPhonePlayer) {
    isInit = !taptapClientID.empty();
    return isInit;
  }
  isInit = false;
  if (platform != engine::RuntimePlatform::Android) return false;
  const std::string channel = ZSDK::ChannelName();
  if (SkipsTapTap(channel)) {
    engine::Debug::Log("渠道[" + channel + "]跳过TapTap初始化");
    return false;
  }
  try {
    taptaAdpter = kJavaClass;
    if (taptapClientID.empty()) {
      engine::Debug::LogWarning("== TapTap ClientID is NULL");
      return false;
    }
    platform::JavaLayer::Get().Call(kJavaClass, "TapTapInit", {taptapClientID});
    isInit = true;
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("初始化TapTap失败 ") + e.what());
    isInit = false;
  }
  return isInit;
}

void TapTap::TapTapAnti(std::function<void()> endCall) {
  antiEndCall = std::move(endCall);
  if (taptaAdpter) CallStatic("TapTapAnti", {GetUserID()});
}

std::string TapTap::GetUserID() {
  std::string id = engine::PlayerPrefs::GetString(kUserIdKey, "");
  if (id.empty()) {
    id = Z_SDK::Tools::md5(Z_SDK::Tools::RandomString(64, true));
    engine::PlayerPrefs::SetString(kUserIdKey, id);
    engine::PlayerPrefs::Save();
  }
  return id;
}

void TapTap::ResetUserID() {
  engine::PlayerPrefs::SetString(kUserIdKey, "");
  engine::PlayerPrefs::Save();
}

void TapTap::AntiState(const std::string& str) {
  engine::Debug::Log("[NativeLog]" + str);
  int code = 0;
  auto [end, ec] = std::from_chars(str.data(), str.data() + str.size(), code);
  if (ec != std::errc() || end != str.data() + str.size()) return;
  switch (code) {
    case kPlayAllowed:
      if (antiEndCall) {
        try {
          antiEndCall();
        } catch (const std::exception& e) {
          engine::Debug::LogException(e);
        }
      }
      // Stored whether or not anyone waits for it.
      AuthData::SaveAuthentication();
      break;
    case kAccountSwitched:
      ResetUserID();
      TapTapAnti(antiEndCall);
      break;
    case kWindowClosed:
      TapTapAnti(antiEndCall);
      break;
    default:
      break;
  }
}

std::string TapTap::RedactLoginInfo(const std::string& str) {
  Zelkor::Core::Json j = Zelkor::Core::Json::parse(str, nullptr, false);
  if (j.is_discarded() || !j.is_structured())
    return "(" + std::to_string(str.size()) + " bytes, not shown)";
  Mask(j);
  return j.dump();
}

void TapTap::NativeLoginCallBack(const std::string& str) {
  if (str == "LoginCancel" || str == "LoginError") return;
  engine::Debug::Log("== TapTap Login Info:" + RedactLoginInfo(str));
}

void TapTap::TapTapLogin() {
  CallStatic("TapTapLogin");
}

void TapTap::GetAccessToken() {
  CallStatic("GetAccessToken");
}

void TapTap::GetCurrentProfile() {
  CallStatic("GetCurrentProfile");
}

void TapTap::OnApplicationPause(bool paused) {
  CallStatic(paused ? "leaveGame" : "enterGame");
}
