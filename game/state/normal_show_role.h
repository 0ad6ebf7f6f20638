#pragma once
// The roles every player has in a mission from its start ("DefaultRole").
#include <memory>
#include <string>
#include <vector>

#include "game/state/record_json.h"

struct NormalShowRoleInfo {
  std::string ID;  // mission number
  std::vector<std::string> RoleIDS;
};

struct NormalShowRole {
  std::vector<std::shared_ptr<NormalShowRoleInfo>> DefaultRole;
};

void to_json(record_json::Json& j, const NormalShowRoleInfo& r);
void from_json(const record_json::Json& j, NormalShowRoleInfo& r);
void to_json(record_json::Json& j, const NormalShowRole& d);
void from_json(const record_json::Json& j, NormalShowRole& d);
