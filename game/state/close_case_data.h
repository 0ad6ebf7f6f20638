#pragma once
// The accusation steps of each mission ("CloseCase").
#include <memory>
#include <string>
#include <vector>

#include "game/state/record_json.h"

struct CloseCaseFlows {
  std::string FlowID;
  std::string CaseChatID;
  std::string GuessID;  // containing "Role": the step asks for a suspect
  std::string GuessErrChatID;
  std::string GuessSucChatID;
  std::string RoleID;
  std::string AskContent;
};

struct CloseCaseInfo {
  std::string ID;  // "CC100" + mission number
  std::string CloseCaseHp;
  std::vector<CloseCaseFlows> Flows;
};

struct CloseCaseData {
  std::vector<std::shared_ptr<CloseCaseInfo>> CloseCase;
};

void to_json(record_json::Json& j, const CloseCaseFlows& f);
void from_json(const record_json::Json& j, CloseCaseFlows& f);
void to_json(record_json::Json& j, const CloseCaseInfo& c);
void from_json(const record_json::Json& j, CloseCaseInfo& c);
void to_json(record_json::Json& j, const CloseCaseData& d);
void from_json(const record_json::Json& j, CloseCaseData& d);
