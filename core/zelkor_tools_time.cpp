#include "core/zelkor_tools_time.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "core/get_server_time.h"
#include "core/sdk_tools_time.h"
#include "engine/debug.h"

namespace Zelkor::SDK::Tools {

namespace {
std::function<int64_t()>& BaseSlot() {
  static std::function<int64_t()> base;
  return base;
}
}  // namespace

void SetServerTimeBase(std::function<int64_t()> base) { BaseSlot() = std::move(base); }

int64_t Timestamp() {
  auto& base = BaseSlot();
  int64_t serverTime = base ? base() : Z_SDK::GetServerTime::NTPServerTime();
  int64_t clock = serverTime + Z_SDK::GetServerTime::SecondsSinceStart();
  if (Z_SDK::Tools::IsGetServerTime()) {
    int64_t now = Z_SDK::Tools::GetNowTimeStamp();
    if (std::llabs(clock - now) >= 601)
      engine::Debug::LogWarning(fmt::format("服务器时间异常:{0},{1}", clock, now));
  }
  return clock;
}

Z_SDK::DateTime GetDateTime(int64_t timeStamp) {
  Z_SDK::DateTime epoch{DateTimeExtension::TiksUtc1970, Z_SDK::DateTimeKind::Utc};
  return epoch.ToLocalTime().AddSeconds(timeStamp);
}

// Whole days count into the hours, as the other clock text does.
std::string FormatTime(int64_t value) { return Z_SDK::Tools::FormatTime1(value, false); }

std::string GetTime(int time) {
  float t = static_cast<float>(time);
  float hours = std::floor(t / 3600.0f);
  float minutes = std::floor(t / 60.0f - hours * 60.0f);
  float seconds = std::floor(t - minutes * 60.0f - hours * 3600.0f);
  return fmt::format("{:02}:{:02}:{:02}", static_cast<long long>(hours),
                     static_cast<long long>(minutes), static_cast<long long>(seconds));
}

}  // namespace Zelkor::SDK::Tools
