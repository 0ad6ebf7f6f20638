/*
 * Maps the default-role table to and from JSON through the record_json helpers; a member missing
 * from the JSON leaves its field as it was.
 */
#include "game/state/normal_show_role.h"

using record_json::Json;
using record_json::Read;

void to_json(Json& j, const NormalShowRoleInfo& r) {
  j = Json{{"ID", r.ID}, {"RoleIDS", r.RoleIDS}};
}

void from_json(const Json& j, NormalShowRoleInfo& r) {
  Read(j, "ID", r.ID);
  Read(j, "RoleIDS", r.RoleIDS);
}

void to_json(Json& j, const NormalShowRole& d) {
  j = Json{{"DefaultRole", record_json::WriteRows(d.DefaultRole)}};
}

void from_json(const Json& j, NormalShowRole& d) {
  record_json::ReadRows(j, "DefaultRole", d.DefaultRole);
}
