#pragma once
// The two tables of the save repair ("FixData", "FixRole"): rewards a later
// version of the game grants that older saves may lack.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/state/record_json.h"

class FixGameDataConfig {
 public:
  // One guess repair: FixData1 is a clue id and a guess id joined by ','.
  struct FixDataItem {
    std::string ID;  // mission number in decimal
    std::string FixData1;
    std::string FixData2;  // not read
  };

  // None when the asset has no row list.
  std::optional<std::vector<std::shared_ptr<FixDataItem>>> FixData;

  // Reads the asset "FixData"; a reading error is thrown to the caller.
  static std::shared_ptr<FixGameDataConfig> Create();
  // The rows of the mission (a MissionName value), in table order; none when
  // the table has no row list.
  std::optional<std::vector<std::shared_ptr<FixDataItem>>> GetFixDataItemsByMissionName(int missionName) const;
  // A debug line of mission 1's FixData1 values.
  void GetLinqTest() const;
};

class FixRoleConfig {
 public:
  // One role repair: FixData is a paragraph id, ',', role ids joined by ';'.
  struct FixRoleItem {
    int ID = 0;  // mission number
    std::string FixData;
  };

  std::optional<std::vector<std::shared_ptr<FixRoleItem>>> FixRole;

  // Reads the asset "FixRole"; a reading error is thrown to the caller.
  static std::shared_ptr<FixRoleConfig> Create();
  std::optional<std::vector<std::shared_ptr<FixRoleItem>>> GetFixDataItemsByMissionName(int missionName) const;
};

void from_json(const record_json::Json& j, FixGameDataConfig::FixDataItem& r);
void from_json(const record_json::Json& j, FixGameDataConfig& d);
void from_json(const record_json::Json& j, FixRoleConfig::FixRoleItem& r);
void from_json(const record_json::Json& j, FixRoleConfig& d);
