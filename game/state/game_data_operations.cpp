// The current mission's operation values (the slot's file named by its
// prefix).
#include "game/state/file_manager.h"
#include "game/state/game_data_manager.h"
#include "game/state/save_dictionary.h"
#include "game/state/state_hooks.h"

// True for a stored "1" alone; a missing key, "0" or "true" all read as false.
bool GameDataManager::GetOperationData(const std::string& Key) {
  const std::string* v = m_MissionDataDic.Find(Key);
  return v && *v == "1";
}

// The default stands in for a missing key only; a key stored with an empty value returns that
// empty string.
std::string GameDataManager::GetData(const std::string& Key, const std::string& DefaultValue) {
  const std::string* v = m_MissionDataDic.Find(Key);
  return v ? *v : DefaultValue;
}

// Memory is updated even without a file name. An empty dump is not written, so it can't replace
// the saved file.
void GameDataManager::SaveOperationData(const std::string& Key, const std::string& value) {
  m_MissionDataDic.Set(Key, value);
  if (!m_MissionDataFileName.empty()) {
    std::string text = SaveDictionaryToJson(m_MissionDataDic);
    if (!text.empty()) FileManager::WriteFile(m_MissionDataFileName, text);
  }
  Hooks().SetAnalyticsPoint(Key);
}
