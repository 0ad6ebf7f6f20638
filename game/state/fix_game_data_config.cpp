/*
 * Loads the repair tables and filters their rows by mission, keeping a table without a row list
 * apart from one whose list is empty. The reader leaves the optional unset in the first case, and
 * the lookups pass that on as nullopt.
 */
#include "game/state/fix_game_data_config.h"

#include <stdexcept>

#include "engine/debug.h"
#include "game/state/game_data_assets.h"

using record_json::Json;
using record_json::Read;

namespace {

template <class T>
std::shared_ptr<T> ReadTable(const char* asset) {
  auto text = GameDataAssets::Load(asset);
  if (!text) throw std::runtime_error(std::string(asset) + ": asset missing");
  return std::make_shared<T>(record_json::Parse<T>(*text));
}

// {} and {"FixData": null} leave out as it was, while {"FixData": []} sets it to an empty vector.
// A record that is no object throws instead of passing for a table without a list.
template <class Row>
void ReadOptionalRows(const Json& j, const char* name, std::optional<std::vector<std::shared_ptr<Row>>>& out) {
  if (!j.is_object()) throw std::runtime_error("record is not a JSON object");
  auto it = j.find(name);
  if (it == j.end() || it->is_null()) return;
  // Filled apart from out, so an exception from ReadRows leaves out untouched.
  std::vector<std::shared_ptr<Row>> rows;
  record_json::ReadRows(j, name, rows);
  out = std::move(rows);
}

}  // namespace

std::shared_ptr<FixGameDataConfig> FixGameDataConfig::Create() { return ReadTable<FixGameDataConfig>("FixData"); }

std::optional<std::vector<std::shared_ptr<FixGameDataConfig::FixDataItem>>>
FixGameDataConfig::GetFixDataItemsByMissionName(int missionName) const {
  if (!FixData) return std::nullopt;
  // Row IDs are one above the mission value and held as text: missionName 0 selects the rows with
  // "1".
  std::string number = std::to_string(missionName + 1);
  std::vector<std::shared_ptr<FixDataItem>> rows;
  for (const auto& row : *FixData)
    if (row && row->ID == number) rows.push_back(row);
  // With a list present but no matching row this is an empty vector, not nullopt, so callers have
  // to test both.
  return rows;
}

void FixGameDataConfig::GetLinqTest() const {
  if (!FixData) return;
  std::string line;
  for (const auto& row : *FixData)
    if (row && row->ID == "1") line += row->FixData1 + " ";
  engine::Debug::Log(line);
}

std::shared_ptr<FixRoleConfig> FixRoleConfig::Create() { return ReadTable<FixRoleConfig>("FixRole"); }

std::optional<std::vector<std::shared_ptr<FixRoleConfig::FixRoleItem>>> FixRoleConfig::GetFixDataItemsByMissionName(
    int missionName) const {
  if (!FixRole) return std::nullopt;
  std::vector<std::shared_ptr<FixRoleItem>> rows;
  for (const auto& row : *FixRole)
    if (row && row->ID == missionName + 1) rows.push_back(row);
  return rows;
}

void from_json(const Json& j, FixGameDataConfig::FixDataItem& r) {
  Read(j, "ID", r.ID);
  Read(j, "FixData1", r.FixData1);
  Read(j, "FixData2", r.FixData2);
}

void from_json(const Json& j, FixGameDataConfig& d) { ReadOptionalRows(j, "FixData", d.FixData); }

void from_json(const Json& j, FixRoleConfig::FixRoleItem& r) {
  Read(j, "ID", r.ID);
  Read(j, "FixData", r.FixData);
}

void from_json(const Json& j, FixRoleConfig& d) { ReadOptionalRows(j, "FixRole", d.FixRole); }
