#include "game/state/game_clock_now.h"

#include "core/get_server_time.h"
#include "core/zelkor_tools_time.h"
#include "game/state/game_data_manager.h"

namespace {

// The store's base for the game's clock (Zelkor::SDK::Tools::Timestamp,
// base plus uptime). A base of 0 would put every stamina, analysis and video
// time near 1970, so until the boot stores the trusted base the SDK clock's
// own base stands in, which makes now Z_SDK::Tools::GetNowTimeStamp().
int64_t StoreBase() {
  return GameDataManager::ServerTime != 0 ? GameDataManager::ServerTime
                                          : Z_SDK::GetServerTime::NTPServerTime();
}

// Installed when the library loads, so every reader of the game's clock sees
// the same now as the store's clocks.
const bool kBaseInstalled = [] {
  Zelkor::SDK::Tools::SetServerTimeBase(StoreBase);
  return true;
}();

}  // namespace

int64_t GameClockNow() {
  (void)kBaseInstalled;
  return Zelkor::SDK::Tools::Timestamp();
}
