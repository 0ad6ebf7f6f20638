// The SDK layer's hooks into the state store: the analytics once-flags live
// in the "Setting" record, and the game's clock starts from the stored
// server-time base.
#include "core/zelkor_tools_time.h"
#include "game/state/game_data_manager.h"
#include "sdk/game_analysis.h"

namespace {

const bool g_installed = [] {
  GameAnalysis::SetSettingFlags(
      {[](const std::string& key) { return GameDataManager::GetSetttingData(key, false); },
       [](const std::string& key) { GameDataManager::SaveSetting(key, "1"); }});
  Zelkor::SDK::Tools::SetServerTimeBase([] { return GameDataManager::ServerTime; });
  return true;
}();

}  // namespace
