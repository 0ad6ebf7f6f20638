#include "core/sdk_platform.h"

#include <atomic>

#include "core/sdk_tools_channel.h"
#include "engine/application.h"
#include "engine/debug.h"

namespace Z_SDK {

namespace {
// The debug flag and whether it was worked out, in one value so that a read
// from a worker (the log may be written from any thread) sees both at once.
enum DebugState : int { kUnchecked = -1, kOff = 0, kOn = 1 };
std::atomic<int> g_IsDebug{kUnchecked};
PlatformEnum g_platformEnum = PlatformEnum::JWF;
}  // namespace

bool Platform::IsMolb_overseas = false;
bool Platform::IsJwf = false;

bool Platform::IsRuntimeAndroid() {
  return engine::Application::platform() == engine::RuntimePlatform::Android;
}

bool Platform::IsGooglePlay() { return Tools::GetChannelID() == 40; }

bool Platform::IsDebug() {
  int state = g_IsDebug.load(std::memory_order_acquire);
  if (state != kUnchecked) return state == kOn;
  int worked = Tools::IsDev() ? kOn : kOff;
  // The first reader to finish fixes the flag for the rest of the run.
  if (g_IsDebug.compare_exchange_strong(state, worked, std::memory_order_acq_rel)) return worked == kOn;
  return state == kOn;
}

PlatformEnum Platform::platformEnum() { return g_platformEnum; }

void Platform::set_PlatformEnum(PlatformEnum value) {
  engine::Debug::Log("===设置PlatformEnum:" + PlatformEnumName(value));
  g_platformEnum = value;
}

void Platform::Reset() { g_IsDebug.store(kUnchecked); }

void Platform::SetDebugForTesting(std::optional<bool> value) {
  g_IsDebug.store(!value ? kUnchecked : *value ? kOn : kOff);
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
