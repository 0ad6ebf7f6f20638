/*
 * Converts the finished-case list to and from JSON and finds a case by scanning the list itself,
 * so no separate index has to be kept in step.
 */
#include "game/state/case_back_data.h"

using record_json::Json;
using record_json::Read;

std::shared_ptr<CaseBackItem> CaseBackData::GetItemByMissionID(int mid) const {
  std::string key = std::to_string(mid);
  // The list may hold null rows, so the pointer is tested before its ID.
  for (const auto& item : CaseBack)
    if (item && item->ID == key) return item;
  return nullptr;
}

void to_json(Json& j, const CaseBackItem& c) {
  j = Json{{"ID", c.ID}, {"CaseName", c.CaseName}, {"Roles", c.Roles}, {"Des", c.Des}};
}

void from_json(const Json& j, CaseBackItem& c) {
  Read(j, "ID", c.ID);
  Read(j, "CaseName", c.CaseName);
  Read(j, "Roles", c.Roles);
  Read(j, "Des", c.Des);
}

void to_json(Json& j, const CaseBackData& d) {
  j = Json{{"CaseBack", record_json::WriteRows(d.CaseBack)}};
}

void from_json(const Json& j, CaseBackData& d) {
  record_json::ReadRows(j, "CaseBack", d.CaseBack);
}
