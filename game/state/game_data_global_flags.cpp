// The tutorial and watched-chat flags, loaded at start. An unfinished
// tutorial starts again from its first step, so its mission files go.
#include "engine/debug.h"
#include "game/state/file_manager.h"
#include "game/state/game_data_manager.h"
#include "game/state/save_dictionary.h"

namespace {

TextDictionary ReadFlags(const std::string& file, const char* damagedLine) {
  std::string text = FileManager::ReadFile(file);
  if (text.empty()) return {};
  try {
    return SaveDictionaryFromJson(text);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string(damagedLine) + e.what());
    FileManager::KeepDamaged(file);
    return {};
  }
}

bool Done(const TextDictionary& d, const std::string& key) {
  const std::string* v = d.Find(key);
  return v && *v == "1";
}

void DeleteProgressFiles(const std::string& prefix) {
  for (const char* suffix : {"Role", "Clues", "GuessData", "GuessMapData", "Reasons"})
    FileManager::DeleteFile(prefix + suffix);
}

}  // namespace

void GameDataManager::LoadGlobalFlags() {
  m_GuideDic = ReadFlags("Guide", "引导存档损坏！");
  if (!Done(m_GuideDic, "GuideOK")) {
    for (int m = 0; m < 10; ++m) DeleteProgressFiles(MissionNameText(m));
    m_GuideDic.Clear();
  }
  TextDictionary chats = ReadFlags("SayChatData", "聊天存档损坏！");
  m_ChatDataDic = Done(m_GuideDic, "GuideOK") ? chats : TextDictionary{};

  m_GuideDic2 = ReadFlags("Guide2", "引导存档损坏！");
  if (!Done(m_GuideDic2, "GuideOK")) {
    DeleteProgressFiles("Mission1_Back");
    m_GuideDic2.Clear();
  }
  TextDictionary chats1 = ReadFlags("SayChatData1", "聊天存档损坏！");
  m_ChatDataDic1 = Done(m_GuideDic2, "GuideOK") ? chats1 : TextDictionary{};
}
