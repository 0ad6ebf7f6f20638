#pragma once
// The rows of the text tables: interface texts ("LanguageText") and chat
// lines ("ChatsText", "ChatsText2", "ChatsText3").
#include <memory>
#include <string>
#include <vector>

#include "game/state/record_json.h"

struct LanguageModel {
  std::string ID, Ch, En, Ge, Ru, Fr, Ja, Rok;
  // The column of a language number (1 Ch, 2 En, 6 Ja; any other En).
  const std::string& Column(int language) const;
};

struct ChatText {
  std::string ID, Ch, En, Ge, Ru, Fr, Ja, Rok;
  std::string RoleID;
  std::string Des;
  std::string FaceType;
  std::string Shake;
  const std::string& Column(int language) const;
};

struct LanguageData {
  std::vector<std::shared_ptr<LanguageModel>> LanguageText;
};

struct ChatsData {
  std::vector<std::shared_ptr<ChatText>> ChatsText;
  std::vector<std::shared_ptr<ChatText>> ChatsText2;
  std::vector<std::shared_ptr<ChatText>> ChatsText3;
};

// One loaded entry.
struct TextsData {
  std::string text;
  std::string faceType = "1";
  std::string Shake;
};

void from_json(const record_json::Json& j, LanguageModel& m);
void from_json(const record_json::Json& j, ChatText& c);
void from_json(const record_json::Json& j, LanguageData& d);
void from_json(const record_json::Json& j, ChatsData& d);
