/*
 * Keeps roles in a saved list and in an unsaved id index that shares the same objects. Init
 * rebuilds the index after a read, and AddRole extends both together.
 */
#include "game/state/role_datas.h"

using record_json::Json;
using record_json::Read;

void RoleDatas::Init() {
  (void)maxMood;
  // Set back to resumeTime on each Init; the JSON does not carry it.
  mOverTime = resumeTime;
  m_RoleDataDic.clear();
  for (const auto& r : RoleData)
    if (r) m_RoleDataDic[r->ID] = r;
}

std::shared_ptr<RoleInfo> RoleDatas::GetRoleById(const std::string& id) const {
  auto it = m_RoleDataDic.find(id);
  return it == m_RoleDataDic.end() ? nullptr : it->second;
}

// A known id returns the stored row unchanged, ignoring the other fields passed in. A new one is
// copied, so changes to the returned row do not reach the caller's object.
std::shared_ptr<RoleInfo> RoleDatas::AddRole(const std::shared_ptr<RoleInfo>& clue) {
  if (!clue) return nullptr;
  if (auto it = m_RoleDataDic.find(clue->ID); it != m_RoleDataDic.end()) return it->second;
  auto copy = std::make_shared<RoleInfo>(*clue);
  RoleData.push_back(copy);
  m_RoleDataDic[copy->ID] = copy;
  return copy;
}

void to_json(Json& j, const RoleInfo& r) {
  j = Json{{"ID", r.ID},   {"NameID", r.NameID}, {"Description", r.Description},
           {"Age", r.Age}, {"Job", r.Job},       {"isNew", r.isNew}};
}

void from_json(const Json& j, RoleInfo& r) {
  Read(j, "ID", r.ID);
  Read(j, "NameID", r.NameID);
  Read(j, "Description", r.Description);
  Read(j, "Age", r.Age);
  Read(j, "Job", r.Job);
  // A save without this member reads as true, the field's default.
  Read(j, "isNew", r.isNew);
}

void to_json(Json& j, const RoleDatas& d) {
  j = Json{{"RoleData", record_json::WriteRows(d.RoleData)}};
}

void from_json(const Json& j, RoleDatas& d) {
  record_json::ReadRows(j, "RoleData", d.RoleData);
}
