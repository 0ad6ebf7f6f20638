/*
 * Converts the accusation steps of the missions to and from JSON on three nested levels: the
 * table, its missions, and the flows of each mission. Each level relies on the conversion
 * functions of the level below it.
 */
#include "game/state/close_case_data.h"

using record_json::Json;
using record_json::Read;

void to_json(Json& j, const CloseCaseFlows& f) {
  j = Json{{"FlowID", f.FlowID},
           {"CaseChatID", f.CaseChatID},
           {"GuessID", f.GuessID},
           {"GuessErrChatID", f.GuessErrChatID},
           {"GuessSucChatID", f.GuessSucChatID},
           {"RoleID", f.RoleID},
           {"AskContent", f.AskContent}};
}

void from_json(const Json& j, CloseCaseFlows& f) {
  Read(j, "FlowID", f.FlowID);
  Read(j, "CaseChatID", f.CaseChatID);
  Read(j, "GuessID", f.GuessID);
  Read(j, "GuessErrChatID", f.GuessErrChatID);
  Read(j, "GuessSucChatID", f.GuessSucChatID);
  Read(j, "RoleID", f.RoleID);
  Read(j, "AskContent", f.AskContent);
}

void to_json(Json& j, const CloseCaseInfo& c) {
  j = Json{{"ID", c.ID}, {"CloseCaseHp", c.CloseCaseHp}, {"Flows", c.Flows}};
}

void from_json(const Json& j, CloseCaseInfo& c) {
  Read(j, "ID", c.ID);
  Read(j, "CloseCaseHp", c.CloseCaseHp);
  // Flows holds plain values, so its elements convert through the CloseCaseFlows overload above;
  // the CloseCase table holds shared pointers and goes through the row helpers instead.
  Read(j, "Flows", c.Flows);
}

void to_json(Json& j, const CloseCaseData& d) {
  j = Json{{"CloseCase", record_json::WriteRows(d.CloseCase)}};
}

void from_json(const Json& j, CloseCaseData& d) {
  record_json::ReadRows(j, "CloseCase", d.CloseCase);
}
