// Loading a mission's slot, and its operation values (the free-form flags
// and numbers the scenes keep per mission).
#include <algorithm>

#include "engine/debug.h"
#include "game/state/mission_slot_files.h"
#include "game/state/save_dictionary.h"
#include "game/state/state_hooks.h"
#include "game/state/text_split.h"

namespace mission_slot {

// Writes the whole dictionary, not just the last change. It does nothing until InitMissinData has
// named a slot, so early calls change memory only.
void WriteOperationValues() {
  if (GameDataManager::m_MissionDataFileName.empty()) return;
  std::string text = SaveDictionaryToJson(GameDataManager::m_MissionDataDic);
  if (!text.empty()) FileManager::WriteFile(GameDataManager::m_MissionDataFileName, text);
}

// Counts each byte that is not a UTF-8 continuation byte (10xxxxxx): "é" is the bytes C3 A9 and
// counts as 1.
size_t CodePoints(const std::string& text) {
  size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace mission_slot

namespace {

// A record of the slot from its file: a new empty one when the file is
// missing or cannot be mapped (then logged by `logFailure`).
template <class Record, class LogFailure>
std::shared_ptr<Record> LoadRecord(const std::string& file, LogFailure logFailure) {
  auto record = std::make_shared<Record>();
  std::string text = FileManager::ReadFile(file);
  if (!text.empty()) {
    try {
      *record = record_json::Parse<Record>(text);
    } catch (const std::exception& e) {
      logFailure(e);
      FileManager::KeepDamaged(file);
      // Start again from a fresh record, so callers get a usable pointer even after a failed read.
      record = std::make_shared<Record>();
    }
  }
  // Init has to follow the parse: in records such as ReasonsData it builds the id index from the
  // rows just read. An empty record goes through it too.
  record->Init();
  return record;
}

void LogPlain(const std::exception& e) {
  engine::Debug::Log(e.what());
}

}  // namespace

// Makes a mission's slot the current one. The name is set first because the reads below and the
// later writers build their file names from it: index 2 gives "Mission3" and "Mission3Clues", or
// "Mission3_Back" and "Mission3_BackClues" in a replay.
void GameDataManager::InitMissinData(int MissionIndex) {
  auto& self = Instance();
  if (self.isCaseBackGame) {
    m_MissionDataFileName = MissionNameText(MissionIndex) + "_Back";
    set_LastMission(MissionIndex);
  } else {
    m_MissionDataFileName = MissionNameText(MissionIndex);
  }
  const std::string& P = m_MissionDataFileName;

  // Before the tutorial is finished the operation values are not trusted:
  // an interrupted tutorial starts again from its first step.
  m_MissionDataDic.Clear();
  std::string text = FileManager::ReadFile(P);
  // In a replay IsGuideOk looks at the replay's own flags, which may lack "GuideOK", so a nonzero
  // caseBackMision also lets the values in.
  if (!text.empty() && (IsGuideOk() || (self.isCaseBackGame && self.caseBackMision != 0))) {
    try {
      // A repeated key throws here just as malformed text does, and both end with an empty
      // dictionary.
      m_MissionDataDic = SaveDictionaryFromJson(text);
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("操作存档损坏！") + e.what());
      FileManager::KeepDamaged(P);
      m_MissionDataDic.Clear();
    }
  }

  // Unlike the operation values, these records are read whether or not the tutorial is finished.
  // Each load makes new objects, so a record pointer taken earlier still refers to the previous
  // slot.
  self.nowMissinClues = LoadRecord<CluesData>(P + "Clues", LogPlain);
  self.nowMissinReasons = LoadRecord<ReasonsData>(P + "Reasons", LogPlain);
  self.missionRole = LoadRecord<RoleDatas>(P + "Role", LogPlain);
  self.missionGuessData = LoadRecord<JsonGuessData>(P + "GuessData", [](const std::exception& e) {
    engine::Debug::LogError(std::string("GuessData-配置损坏！") + e.what());
  });
  missonGRMapData = LoadRecord<GuessReasonMapData>(P + "GuessMapData", [](const std::exception& e) {
    engine::Debug::LogError(std::string("GuessReasonMapData-配置损坏！") + e.what());
  });
}

void GameDataManager::SaveData(const std::string& Key, const std::string& Value) {
  SaveOperationData(Key, Value);
}

void GameDataManager::SaveOperationData() {
  mission_slot::WriteOperationValues();
}

// Changes memory only; the flag reaches the file with the next write of the operation values.
void GameDataManager::SaveOperationDataOfMemory(const std::string& Key) {
  m_MissionDataDic.Set(Key, "1");
}

namespace {

// Puts ";" between items only: {"1","2"} gives "1;2", and an empty list gives "".
std::string Joined(const std::vector<std::string>& values) {
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) out += (i ? ";" : "") + values[i];
  return out;
}

}  // namespace

// Appends without looking for duplicates: "1;2" with {"2","3"} added becomes "1;2;2;3". An empty
// held text counts as no list, which avoids a leading ";".
void GameDataManager::SaveArrayData(const std::string& Key,
                                    const std::vector<std::string>& Values) {
  if (Values.empty() || m_MissionDataFileName.empty()) return;
  const std::string* held = m_MissionDataDic.Find(Key);
  std::string list = held && !held->empty() ? *held + ";" + Joined(Values) : Joined(Values);
  m_MissionDataDic.Set(Key, list);
  mission_slot::WriteOperationValues();
}

void GameDataManager::DeleteArrayData(const std::string& Key,
                                      const std::vector<std::string>& Values) {
  const std::string* held = m_MissionDataDic.Find(Key);
  if (Values.empty() || !held) return;
  // Whole items only: cutting "1;" out of "11;2" as text would leave "12".
  std::vector<std::string> kept;
  for (auto& item : SplitText(*held, ';'))
    if (std::find(Values.begin(), Values.end(), item) == Values.end()) kept.push_back(item);
  // The key stays, with an empty text, when no item is left; SaveArrayData then starts the list
  // afresh.
  m_MissionDataDic.Set(Key, Joined(kept));
  mission_slot::WriteOperationValues();
}

bool GameDataManager::ContainsArrayData(const std::string& Key,
                                        const std::vector<std::string>& Values) {
  // Asking for nothing succeeds even when the key is not held.
  if (Values.empty()) return true;
  const std::string* held = m_MissionDataDic.Find(Key);
  if (!held) return false;
  for (const auto& v : Values)
    if (held->find(v) == std::string::npos) return false;
  return true;
}

// Deletes the operation values of the first play only. The suffixed record files, the "_Back" slot
// and the dictionary in memory are not touched.
void GameDataManager::ClearMissionDatas(int MissionIndex) {
  FileManager::DeleteFile(MissionNameText(MissionIndex));
}
