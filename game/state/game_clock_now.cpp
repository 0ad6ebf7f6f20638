#include "game/state/game_clock_now.h"

#include "core/get_server_time.h"
#include "core/zelkor_tools_time.h"
#include "game/state/game_data_manager.h"

int64_t GameClockNow() {
  // The game's clock reads the store's base; before the boot stores one it
  // falls back to the SDK clock's base, so now = Z_SDK::Tools::GetNowTimeStamp().
  static const bool installed = [] {
    Zelkor::SDK::Tools::SetServerTimeBase([] {
      return GameDataManager::ServerTime != 0 ? GameDataManager::ServerTime
                                              : Z_SDK::GetServerTime::NTPServerTime();
    });
    return true;
  }();
  (void)installed;
  return Zelkor::SDK::Tools::Timestamp();
}
