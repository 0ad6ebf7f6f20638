// The analytics once-flags of the SDK layer live in the "Setting" record.
#include "game/state/game_data_manager.h"
#include "sdk/game_analysis.h"

namespace {

const bool g_installed = [] {
  GameAnalysis::SetSettingFlags(
      {[](const std::string& key) { return GameDataManager::GetSetttingData(key, false); },
       [](const std::string& key) { GameDataManager::SaveSetting(key, "1"); }});
  return true;
}();

}  // namespace
