#pragma once
// Writing the loaded mission's save files: each one whole, from its record,
// and only while a slot is loaded.
#include <memory>
#include <string>

#include "game/state/file_manager.h"
#include "game/state/game_data_manager.h"
#include "game/state/record_json.h"

namespace mission_slot {

// The slot's file of `suffix` ("" is the operation values).
inline std::string FileOf(const std::string& suffix) {
  return GameDataManager::m_MissionDataFileName + suffix;
}

template <class Record>
void Write(const std::string& suffix, const std::shared_ptr<Record>& record) {
  if (GameDataManager::m_MissionDataFileName.empty() || !record) return;
  FileManager::WriteFile(FileOf(suffix), record_json::Dump(*record));
}

void WriteOperationValues();

// Ids counted in code points, as the grant logs count them.
size_t CodePoints(const std::string& text);

}  // namespace mission_slot
