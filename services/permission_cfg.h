#pragma once
// The device permissions the game may ask for, with the text and icon each
// row of the consent pop-up shows (resource "Cfg/PermissionCfg").
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_record.h"

struct PermissionItem {
  std::vector<std::string> permission;  // platform permission names
  std::string name;
  std::string des;
  std::string icon;  // sprite name
};
ZK_JSON_RECORD(PermissionItem, permission, name, des, icon)

struct PermissionCfg {
  static constexpr const char* kResource = "Cfg/PermissionCfg";

  std::vector<PermissionItem> permissionItems;

  // Nothing when the resource is missing or unreadable.
  static std::optional<PermissionCfg> Load();
  // The first item listing `key`, or null.
  const PermissionItem* Find(const std::string& key) const;
};
ZK_JSON_RECORD(PermissionCfg, permissionItems)
