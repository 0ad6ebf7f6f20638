/*
 * Maps chat paragraphs to and from JSON, while the container of three tables is only read here.
 */
#include "game/state/chat_ids.h"

using record_json::Json;
using record_json::Read;

// These keys must match the reader's below; a field added on one side only is lost in a round
// trip.
void to_json(Json& j, const ChatIdData& c) {
  j = Json{{"ChatID", c.ChatID}, {"ID", c.ID},           {"Describe", c.Describe},
           {"RoleID", c.RoleID}, {"GuessID", c.GuessID}, {"ClueID", c.ClueID},
           {"Call", c.Call}};
}

void from_json(const Json& j, ChatIdData& c) {
  Read(j, "ChatID", c.ChatID);
  Read(j, "ID", c.ID);
  Read(j, "Describe", c.Describe);
  Read(j, "RoleID", c.RoleID);
  Read(j, "GuessID", c.GuessID);
  Read(j, "ClueID", c.ClueID);
  Read(j, "Call", c.Call);
}

void from_json(const Json& j, JsonChatIDs& d) {
  record_json::ReadRows(j, "ChatIDs", d.ChatIDs);
  record_json::ReadRows(j, "ChatIDs2", d.ChatIDs2);
  record_json::ReadRows(j, "ChatIDs3", d.ChatIDs3);
}
