// The tutorial and watched-chat flags, loaded at start. An unfinished
// tutorial starts again from its first step, so its mission files go. A flag
// file that cannot be read says nothing about the tutorial: it is kept as
// ".bad", and the mission files and watched chats stay as they are.
#include "engine/debug.h"
#include "game/state/file_manager.h"
#include "game/state/game_data_manager.h"
#include "game/state/save_dictionary.h"

bool GameDataManager::m_GuideDamaged = false;
bool GameDataManager::m_Guide2Damaged = false;

namespace {

struct Flags {
  TextDictionary dictionary;
  bool damaged = false;
};

Flags ReadFlags(const std::string& file, const char* damagedLine) {
  Flags flags;
  std::string text = FileManager::ReadFile(file, &flags.damaged);
  if (flags.damaged) {
    engine::Debug::LogError(std::string(damagedLine) + file + " cannot be deciphered");
    return flags;
  }
  if (text.empty()) return flags;
  try {
    flags.dictionary = SaveDictionaryFromJson(text);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string(damagedLine) + e.what());
    FileManager::KeepDamaged(file);
    flags.damaged = true;
  }
  return flags;
}

bool Done(const TextDictionary& d, const std::string& key) {
  const std::string* v = d.Find(key);
  return v && *v == "1";
}

void DeleteProgressFiles(const std::string& prefix) {
  for (const char* suffix : {"Role", "Clues", "GuessData", "GuessMapData", "Reasons"})
    FileManager::DeleteFile(prefix + suffix);
}

void LogKept(const char* file) {
  engine::Debug::LogError(std::string(file) +
                          " is damaged: the tutorial starts again, the case progress and the "
                          "watched chats are kept");
}

}  // namespace

void GameDataManager::LoadGlobalFlags() {
  Flags guide = ReadFlags("Guide", "引导存档损坏！");
  m_GuideDamaged = guide.damaged;
  m_GuideDic = guide.dictionary;
  if (m_GuideDamaged) {
    LogKept("Guide");
  } else if (!Done(m_GuideDic, "GuideOK")) {
    for (int m = 0; m < 10; ++m) DeleteProgressFiles(MissionNameText(m));
    m_GuideDic.Clear();
  }
  TextDictionary chats = ReadFlags("SayChatData", "聊天存档损坏！").dictionary;
  // The chats of a damaged "Guide" stay loaded, so the next save keeps them.
  m_ChatDataDic = Done(m_GuideDic, "GuideOK") || m_GuideDamaged ? chats : TextDictionary{};

  Flags guide2 = ReadFlags("Guide2", "引导存档损坏！");
  m_Guide2Damaged = guide2.damaged;
  m_GuideDic2 = guide2.dictionary;
  if (m_Guide2Damaged) {
    LogKept("Guide2");
  } else if (!Done(m_GuideDic2, "GuideOK")) {
    DeleteProgressFiles("Mission1_Back");
    m_GuideDic2.Clear();
  }
  TextDictionary chats1 = ReadFlags("SayChatData1", "聊天存档损坏！").dictionary;
  m_ChatDataDic1 = Done(m_GuideDic2, "GuideOK") || m_Guide2Damaged ? chats1 : TextDictionary{};
}
