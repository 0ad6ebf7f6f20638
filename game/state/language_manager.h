#pragma once
// Every string the player reads, looked up by text id in the tables of the
// current language; also each chat line's face and shake codes and speaker.
#include <map>
#include <memory>
#include <string>

#include "game/state/text_id.h"
#include "game/state/text_tables.h"

class LanguageManager {
 public:
  static LanguageManager& Instance();

  // Chooses the language on the first run, then loads the tables.
  void Init();
  // (Re)loads every text table in the current language.
  void GetLanguageInfo();

  static std::string GetText(const std::string& id);
  static std::string GetText(int id);
  static std::string GetText(TextID id) { return GetText(static_cast<int>(id)); }
  std::string GetText1(const std::string& id) const;
  std::string GetText1(int id) const;

  std::string GetChatRoleFaceType(const std::string& id) const;
  std::string GetChatShakeType(const std::string& id) const;

  int GetNowLanguage() const;
  int GetSystemLanguage() const;

  const std::map<std::string, TextsData>& texts() const { return m_TextDic; }

  static void ResetForTests();

 private:
  LanguageManager() = default;
  void AnalysisData(const std::vector<std::shared_ptr<ChatText>>& ChatsText);

  static std::unique_ptr<LanguageManager> m_Instance;
  std::map<std::string, TextsData> m_TextDic;
  std::map<std::string, std::string> m_SpriteDic;
};
