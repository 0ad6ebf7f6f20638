// The answers of the real-name proxy, the holiday calendar and the
// authentication-setting service come off the network: any bytes must be
// read as a result, a calendar or a setting, or refused, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/debug.h"
#include "services/authentication_client.h"
#include "services/authentication_flow.h"
#include "services/authentication_settings.h"
#include "services/holiday_calendar.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = [] {
    engine::Debug::SetEcho(false);
    return true;
  }();
  (void)once;
  const std::string text(reinterpret_cast<const char*>(data), size);

  Zelkor::Authentication::ResponseData result =
      Zelkor::Authentication::Authentication::GetResult(text);
  if (result.errcode != 0 && (result.status != -1 || !result.pi.empty())) __builtin_trap();

  if (auto calendar = HolidayAndNotRestDay::Parse(text))
    for (int weekday = 0; weekday < 7; ++weekday) (void)calendar->AllowsPlay("20261007", weekday);

  (void)AuthenticationAsset::RedactedSetting(text);
  AuthenticationAsset::ApplySetting(text);
  if (!Authentication_Flow::isReqAuthenticationOk) __builtin_trap();
  Authentication_Flow::isReqAuthenticationOk = false;
  return 0;
}
