// The tutorial steps done and the dialogue paragraphs watched. While a
// finished case is replayed both go to the replay's own places, so the
// first play's flags stay as they were.
#include "engine/debug.h"
#include "game/state/mission_slot_files.h"
#include "game/state/save_dictionary.h"

namespace {

bool Replaying() {
  auto* self = GameDataManager::InstanceIfMade();
  return self && self->isCaseBackGame;
}

bool IsOne(const TextDictionary& d, const std::string& key) {
  const std::string* v = d.Find(key);
  return v && *v == "1";
}

// Flag writes before the start-up load would replace the saved flags with
// the few set since; they are refused with a warning.
bool RefusedBeforeTheLoad(const char* what, const std::string& key) {
  if (GameDataManager::IsGameDataInit) return false;
  engine::Debug::LogWarning(std::string(what) + "(" + key +
                            ") before the saves are loaded: not stored");
  return true;
}

void WriteFlags(const char* file, const TextDictionary& d) {
  std::string text = SaveDictionaryToJson(d);
  if (!text.empty()) FileManager::WriteFile(file, text);
}

}  // namespace

bool GameDataManager::GetGuideData(const std::string& key, bool isCaseBack) {
  return IsOne(isCaseBack || Replaying() ? m_GuideDic2 : m_GuideDic, key);
}

bool GameDataManager::IsGuideOk() {
  return GetGuideData("GuideOK", false);
}

void GameDataManager::SaveGuideData(const std::string& key) {
  // Before the flags are loaded a write would replace the saved ones.
  if (RefusedBeforeTheLoad("SaveGuideData", key)) return;
  const bool replay = Replaying();
  TextDictionary& flags = replay ? m_GuideDic2 : m_GuideDic;
  bool& damaged = replay ? m_Guide2Damaged : m_GuideDamaged;
  flags.Set(key, "1");
  // Over a damaged file the steps stay in memory until the tutorial is
  // finished again: a file without "GuideOK" would make the next start
  // delete the case progress that the damaged one still guards.
  if (!damaged || key == "GuideOK") {
    WriteFlags(replay ? "Guide2" : "Guide", flags);
    damaged = false;
  }
  if (key != "GuideOK") return;
  // The slot's files were ignored until now; write them as they stand.
  mission_slot::WriteOperationValues();
  if (m_Instance) {
    m_Instance->SaveMissionCharacter();
    m_Instance->SaveMissionReason();
    m_Instance->SaveMissionClues();
  }
}

void GameDataManager::ClearGuide() {
  m_GuideDic.Clear();
}

bool GameDataManager::GetWatchChatData(const std::string& Key) {
  if (Replaying()) return GetOperationData(Key);
  return IsOne(m_ChatDataDic, "WatchChat_" + Key);
}

void GameDataManager::SaveWatchChatData(const std::string& Key) {
  if (Replaying()) {
    SaveOperationData(Key, "1");
    return;
  }
  if (RefusedBeforeTheLoad("SaveWatchChatData", Key)) return;
  m_ChatDataDic.Set("WatchChat_" + Key, "1");
  WriteFlags("SayChatData", m_ChatDataDic);
}

void GameDataManager::ClearSayChatData() {
  m_ChatDataDic.Clear();
  m_ChatDataDic1.Clear();
}
