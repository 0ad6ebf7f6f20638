/*
 * Loads the ticket prices from their asset and finds a mission's row by number. A missing asset
 * throws, so a caller of Create gets an exception and not a null table.
 */
#include "game/state/ticket_data_config.h"

#include <stdexcept>

#include "game/state/game_data_assets.h"

using record_json::Json;
using record_json::Read;

std::shared_ptr<TicketDataConfig> TicketDataConfig::Create() {
  auto text = GameDataAssets::Load("TicketConfig");
  if (!text) throw std::runtime_error("TicketConfig: asset missing");
  return std::make_shared<TicketDataConfig>(record_json::Parse<TicketDataConfig>(*text));
}

std::shared_ptr<TicketDataConfig::TicketConfigItem> TicketDataConfig::GetTicketNumByMissionName(
    MissionName missionName) const {
  // Row IDs are one above the enum value: enum value 0 looks for ID 1.
  int number = static_cast<int>(missionName) + 1;
  // Null rows are skipped; the caller must expect null when no ID matches.
  for (const auto& row : TicketConfig)
    if (row && row->ID == number) return row;
  return nullptr;
}

void from_json(const Json& j, TicketDataConfig::TicketConfigItem& t) {
  Read(j, "ID", t.ID);
  Read(j, "TicketNum_Free", t.TicketNum_Free);
  Read(j, "TicketNum_IAP", t.TicketNum_IAP);
}

void to_json(Json& j, const TicketDataConfig::TicketConfigItem& t) {
  j = Json{{"ID", t.ID}, {"TicketNum_Free", t.TicketNum_Free}, {"TicketNum_IAP", t.TicketNum_IAP}};
}

void from_json(const Json& j, TicketDataConfig& d) {
  record_json::ReadRows(j, "TicketConfig", d.TicketConfig);
}
