/*
 * Reads the permission list from its JSON resource and looks up entries by permission name.
 */
#include "services/permission_cfg.h"

#include <algorithm>

#include "core/json/json_util.h"
#include "engine/resources.h"

std::optional<PermissionCfg> PermissionCfg::Load() {
  std::optional<std::string> text = engine::Resources::Load(kResource);
  if (!text) return std::nullopt;
  return Zelkor::Core::JsonUtil::FromJson<PermissionCfg>(*text, kResource);
}

// The pointer leads into permissionItems, so it is good only while this config lives and the
// vector is unchanged.
const PermissionItem* PermissionCfg::Find(const std::string& key) const {
  for (const PermissionItem& item : permissionItems)
    if (std::find(item.permission.begin(), item.permission.end(), key) != item.permission.end())
      return &item;
  return nullptr;
}
