#pragma once
// The role table and, with the same shape, a mission's role save.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/state/record_json.h"

struct RoleInfo {
  std::string ID;
  std::string NameID;
  std::string Description;
  std::string Age;
  std::string Job;
  bool isNew = true;
};

class RoleDatas {
 public:
  std::vector<std::shared_ptr<RoleInfo>> RoleData;

  void Init();
  void Update() {}
  std::shared_ptr<RoleInfo> GetRoleById(const std::string& id) const;
  // The stored row when the id is known, else a copy appended and returned.
  std::shared_ptr<RoleInfo> AddRole(const std::shared_ptr<RoleInfo>& clue);

 private:
  std::map<std::string, std::shared_ptr<RoleInfo>> m_RoleDataDic;
  int maxMood = 100;
  int resumeTime = 5;
  int mOverTime = 0;
};

void to_json(record_json::Json& j, const RoleInfo& r);
void from_json(const record_json::Json& j, RoleInfo& r);
void to_json(record_json::Json& j, const RoleDatas& d);
void from_json(const record_json::Json& j, RoleDatas& d);
