#pragma once
// The two tables that drive the repair of older saves ("FixData", "FixRole").
#include <memory>
#include <string>
#include <vector>

#include "game/state/mission_name.h"
#include "game/state/record_json.h"

class FixGameDataConfig {
 public:
  struct FixDataItem {
    std::string ID;        // mission number
    std::string FixData1;  // clue id and guess id joined by ','
    std::string FixData2;
  };
  std::vector<std::shared_ptr<FixDataItem>> FixData;

  // Reads the asset; a reading error is thrown to the caller.
  static std::shared_ptr<FixGameDataConfig> Create();
  std::vector<std::shared_ptr<FixDataItem>> GetFixDataItemsByMissionName(
      MissionName missionName) const;
  void GetLinqTest() const;
};

class FixRoleConfig {
 public:
  struct FixRoleItem {
    int ID = 0;           // mission number
    std::string FixData;  // paragraph id, ',', role ids joined by ';'
  };
  std::vector<std::shared_ptr<FixRoleItem>> FixRole;

  static std::shared_ptr<FixRoleConfig> Create();
  std::vector<std::shared_ptr<FixRoleItem>> GetFixDataItemsByMissionName(
      MissionName missionName) const;
};

void from_json(const record_json::Json& j, FixGameDataConfig::FixDataItem& r);
void to_json(record_json::Json& j, const FixGameDataConfig::FixDataItem& r);
void from_json(const record_json::Json& j, FixGameDataConfig& d);
void from_json(const record_json::Json& j, FixRoleConfig::FixRoleItem& r);
void to_json(record_json::Json& j, const FixRoleConfig::FixRoleItem& r);
void from_json(const record_json::Json& j, FixRoleConfig& d);
