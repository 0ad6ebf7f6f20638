#pragma once
// The ticket price of unlocking each mission ("TicketConfig").
#include <memory>
#include <vector>

#include "game/state/mission_name.h"
#include "game/state/record_json.h"

class TicketDataConfig {
 public:
  struct TicketConfigItem {
    int ID = 0;  // mission number
    int TicketNum_Free = 0;
    int TicketNum_IAP = 0;
  };

  std::vector<std::shared_ptr<TicketConfigItem>> TicketConfig;

  // Reads the asset; a reading error is thrown to the caller.
  static std::shared_ptr<TicketDataConfig> Create();
  // The first row whose ID is the mission's number.
  std::shared_ptr<TicketConfigItem> GetTicketNumByMissionName(MissionName missionName) const;
};

void from_json(const record_json::Json& j, TicketDataConfig::TicketConfigItem& t);
void to_json(record_json::Json& j, const TicketDataConfig::TicketConfigItem& t);
void from_json(const record_json::Json& j, TicketDataConfig& d);
