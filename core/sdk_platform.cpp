#include "core/sdk_platform.h"

#include "core/sdk_tools_channel.h"
#include "engine/application.h"
#include "engine/debug.h"

namespace Z_SDK {

namespace {
bool g_IsDebug = false;
bool g_isCheck = false;
PlatformEnum g_platformEnum = PlatformEnum::JWF;
}  // namespace

bool Platform::IsMolb_overseas = false;
bool Platform::IsJwf = false;

bool Platform::IsRuntimeAndroid() {
  return engine::Application::platform() == engine::RuntimePlatform::Android;
}

bool Platform::IsGooglePlay() { return Tools::GetChannelID() == 40; }

bool Platform::IsDebug() {
  if (g_isCheck) return g_IsDebug;
  g_IsDebug = Tools::IsDev();
  g_isCheck = true;
  return g_IsDebug;
}

PlatformEnum Platform::platformEnum() { return g_platformEnum; }

void Platform::set_PlatformEnum(PlatformEnum value) {
  engine::Debug::Log("===设置PlatformEnum:" + PlatformEnumName(value));
  g_platformEnum = value;
}

void Platform::Reset() {
  g_isCheck = false;
  g_IsDebug = false;
}

void Platform::SetDebugForTesting(std::optional<bool> value) {
  g_IsDebug = value.value_or(false);
  g_isCheck = value.has_value();
}

std::string PlatformEnumName(PlatformEnum value) {
  switch (value) {
    case PlatformEnum::JWF: return "JWF";
    case PlatformEnum::IOS_cn: return "IOS_cn";
    case PlatformEnum::IOS_GP: return "IOS_GP";
    case PlatformEnum::Molb_cn: return "Molb_cn";
    case PlatformEnum::Other: return "Other";
  }
  return std::to_string(static_cast<int>(value));
}

}  // namespace Z_SDK
