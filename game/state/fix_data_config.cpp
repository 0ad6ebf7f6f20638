/*
 * Loads the two repair tables from their JSON assets and picks out the rows of one mission. Create
 * fetches the text and parses it, which runs the table's from_json and, through ReadRows, fills
 * the row list. The lookups then scan that list in order and leave the table unchanged.
 */
#include "game/state/fix_data_config.h"

#include <stdexcept>

#include "engine/debug.h"
#include "game/state/game_data_assets.h"

using record_json::Json;
using record_json::Read;

namespace {

// Throws when the asset is missing and lets parse errors pass through, so a caller gets a filled
// table or an exception, never null.
template <class T>
std::shared_ptr<T> ReadAsset(const std::string& name) {
  auto text = GameDataAssets::Load(name);
  if (!text) throw std::runtime_error(name + ": asset missing");
  return std::make_shared<T>(record_json::Parse<T>(*text));
}

}  // namespace

std::shared_ptr<FixGameDataConfig> FixGameDataConfig::Create() {
  return ReadAsset<FixGameDataConfig>("FixData");
}

std::vector<std::shared_ptr<FixGameDataConfig::FixDataItem>>
FixGameDataConfig::GetFixDataItemsByMissionName(MissionName missionName) const {
  std::vector<std::shared_ptr<FixDataItem>> rows;
  // Mission values count from 0 and row IDs from 1, so value 0 looks for "1". The IDs are compared
  // as text: a row with "01" would not match.
  std::string id = std::to_string(static_cast<int>(missionName) + 1);
  for (const auto& r : FixData)
    if (r && r->ID == id) rows.push_back(r);
  // The result shares its row objects with the table, so changing a row through it changes the
  // table too.
  return rows;
}

void FixGameDataConfig::GetLinqTest() const {
  std::string line;
  for (const auto& r : FixData)
    if (r && r->ID == "1") line += r->FixData1 + " ";
  engine::Debug::Log(line);
}

std::shared_ptr<FixRoleConfig> FixRoleConfig::Create() {
  return ReadAsset<FixRoleConfig>("FixRole");
}

std::vector<std::shared_ptr<FixRoleConfig::FixRoleItem>>
FixRoleConfig::GetFixDataItemsByMissionName(MissionName missionName) const {
  std::vector<std::shared_ptr<FixRoleItem>> rows;
  // Same shift by one as in the other table, but the ID here is an int and compares by value.
  for (const auto& r : FixRole)
    if (r && r->ID == static_cast<int>(missionName) + 1) rows.push_back(r);
  return rows;
}

void from_json(const Json& j, FixGameDataConfig::FixDataItem& r) {
  Read(j, "ID", r.ID);
  Read(j, "FixData1", r.FixData1);
  Read(j, "FixData2", r.FixData2);
}

void to_json(Json& j, const FixGameDataConfig::FixDataItem& r) {
  j = Json{{"ID", r.ID}, {"FixData1", r.FixData1}, {"FixData2", r.FixData2}};
}

void from_json(const Json& j, FixGameDataConfig& d) {
  record_json::ReadRows(j, "FixData", d.FixData);
}

void from_json(const Json& j, FixRoleConfig::FixRoleItem& r) {
  Read(j, "ID", r.ID);
  Read(j, "FixData", r.FixData);
}

void to_json(Json& j, const FixRoleConfig::FixRoleItem& r) {
  j = Json{{"ID", r.ID}, {"FixData", r.FixData}};
}

void from_json(const Json& j, FixRoleConfig& d) {
  record_json::ReadRows(j, "FixRole", d.FixRole);
}
