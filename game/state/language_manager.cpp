/*
 * Loads the text tables for the current language into one map and answers lookups from it. Init
 * settles the language and then calls GetLanguageInfo, which resolves each row to a single
 * language column, so a language change shows only after GetLanguageInfo runs again. Chat lines
 * also bring face and shake codes, and their speakers go into GameDataManager's shared
 * m_ChatManDic. A lookup before loading finds an empty map and falls back to its default.
 */
#include "game/state/language_manager.h"

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/debug.h"
#include "game/state/game_data_assets.h"
#include "game/state/game_data_manager.h"

std::unique_ptr<LanguageManager> LanguageManager::m_Instance;

namespace {

// The mapped table, or none with an error line. Texts already loaded stay.
template <class T>
std::shared_ptr<T> LoadTable(const std::string& name) {
  auto text = GameDataAssets::Load(name);
  if (!text) {
    engine::Debug::LogError("text table " + name + " is missing");
    return nullptr;
  }
  // Parse errors are caught here so that one damaged table doesn't stop the others from loading.
  try {
    return std::make_shared<T>(record_json::Parse<T>(*text));
  } catch (const std::exception& e) {
    engine::Debug::LogError("text table " + name + " is damaged: " + e.what());
    return nullptr;
  }
}

}  // namespace

LanguageManager& LanguageManager::Instance() {
  if (!m_Instance) m_Instance.reset(new LanguageManager());
  return *m_Instance;
}

// References obtained from Instance() earlier dangle after this; the next call builds an empty
// manager that must be loaded again.
void LanguageManager::ResetForTests() {
  m_Instance.reset();
}

void LanguageManager::Init() {
  // -1 marks a language not chosen yet; any other value is kept, whatever the device uses.
  if (GameDataManager::Language() == -1) GameDataManager::set_Language(GetSystemLanguage());
  GetLanguageInfo();
}

// The result is the number later passed to Column: all three Chinese settings give 1, Japanese 6,
// and any language not listed falls to 2.
int LanguageManager::GetSystemLanguage() const {
  switch (engine::Application::systemLanguage()) {
    case engine::SystemLanguage::Chinese:
    case engine::SystemLanguage::ChineseSimplified:
    case engine::SystemLanguage::ChineseTraditional:
      return 1;
    case engine::SystemLanguage::Japanese:
      return 6;
    default:
      return 2;
  }
}

int LanguageManager::GetNowLanguage() const {
  return GameDataManager::Language();
}

void LanguageManager::GetLanguageInfo() {
  // The speaker map is cleared along with the texts because AnalysisData refills both; otherwise
  // old speakers would outlast their lines.
  m_SpriteDic.clear();
  m_TextDic.clear();
  GameDataManager::m_ChatManDic.clear();
  if (auto table = LoadTable<LanguageData>("LanguageText")) {
    for (const auto& row : table->LanguageText) {
      if (!row) continue;
      TextsData entry;
      entry.text = row->Column(GetNowLanguage());
      // Assignment lets a later row with the same ID replace an earlier one, unlike the chat
      // tables below.
      m_TextDic[row->ID] = entry;
    }
  }
  // Pairs each asset with the ChatsData vector it fills, so one loop can handle all three.
  struct Member {
    const char* asset;
    std::vector<std::shared_ptr<ChatText>> ChatsData::*rows;
  };
  const Member members[] = {{"ChatsText", &ChatsData::ChatsText},
                            {"ChatsText2", &ChatsData::ChatsText2},
                            {"ChatsText3", &ChatsData::ChatsText3}};
  for (const auto& m : members)
    if (auto table = LoadTable<ChatsData>(m.asset)) AnalysisData((*table).*(m.rows));
}

void LanguageManager::AnalysisData(const std::vector<std::shared_ptr<ChatText>>& ChatsText) {
  for (const auto& line : ChatsText) {
    if (!line || line->ID.empty()) continue;
    TextsData entry;
    entry.text = line->Column(GetNowLanguage());
    entry.faceType = line->FaceType;
    entry.Shake = line->Shake;
    // emplace keeps the first entry. An id in both ChatsText and ChatsText2 keeps the text and
    // speaker from ChatsText, and an id already used by LanguageText is refused too.
    if (!m_TextDic.emplace(line->ID, entry).second) {
      engine::Debug::LogError("------------>有相同的ID:  " + line->ID);
      continue;
    }
    GameDataManager::m_ChatManDic[line->ID] = line->RoleID;
  }
}

std::string LanguageManager::GetText(const std::string& id) {
  return Instance().GetText1(id);
}
std::string LanguageManager::GetText(int id) {
  return Instance().GetText1(id);
}

std::string LanguageManager::GetText1(const std::string& id) const {
  auto it = m_TextDic.find(id);
  if (it == m_TextDic.end()) {
    engine::Debug::LogError(fmt::format(fmt::runtime("ID = {0} Language Not Found"), id));
    // Returning the id makes a missing text visible on screen instead of blank.
    return id;
  }
  return it->second.text;
}

std::string LanguageManager::GetText1(int id) const {
  // Numeric ids share the string keys, so 25 looks up "25".
  return GetText1(std::to_string(id));
}

std::string LanguageManager::GetChatRoleFaceType(const std::string& id) const {
  auto it = m_TextDic.find(id);
  if (it == m_TextDic.end()) {
    engine::Debug::LogError("====Not ChatID====");
    // An unknown line gets face code "1", so callers need no check of their own.
    return "1";
  }
  return it->second.faceType;
}

std::string LanguageManager::GetChatShakeType(const std::string& id) const {
  auto it = m_TextDic.find(id);
  if (it == m_TextDic.end()) {
    engine::Debug::LogError("====Not ChatID====");
    return "1";
  }
  return it->second.Shake;
}
