#pragma once
// Chat paragraphs ("ChatIDs", "ChatIDs2", "ChatIDs3").
#include <memory>
#include <string>
#include <vector>

#include "game/state/record_json.h"

struct ChatIdData {
  // In the asset one element of ';'-joined line ids; after loading, one line
  // id per element.
  std::vector<std::string> ChatID;
  std::string ID;
  std::string Describe;
  std::string RoleID;  // roles unlocked at the end, ',' or ';' separated
  std::string GuessID;
  std::string ClueID;  // clues given at the end, ';' separated
  std::string Call;
};

struct JsonChatIDs {
  std::vector<std::shared_ptr<ChatIdData>> ChatIDs;
  std::vector<std::shared_ptr<ChatIdData>> ChatIDs2;
  std::vector<std::shared_ptr<ChatIdData>> ChatIDs3;
};

void to_json(record_json::Json& j, const ChatIdData& c);
void from_json(const record_json::Json& j, ChatIdData& c);
void from_json(const record_json::Json& j, JsonChatIDs& d);
