#include "core/kv/sql_mgr.h"

namespace Zelkor::Core {

void SqlMgr::Init() {
  Clear();
  playerData_ = std::make_unique<SqlData>();
  playerData_->LoadData();
}

void SqlMgr::Clear() {
  if (!playerData_) return;
  playerData_->Close();
  playerData_.reset();
}

void SqlMgr::SetString(const std::string& key, const std::string& value) {
  if (Usable(key)) playerData_->SetValue_String(key, value);
}
void SqlMgr::SetInt(const std::string& key, int32_t value) {
  if (Usable(key)) playerData_->SetValue_Int(key, value);
}
void SqlMgr::SetLong(const std::string& key, int64_t value) {
  if (Usable(key)) playerData_->SetValue_Long(key, value);
}
void SqlMgr::SetFloat(const std::string& key, float value) {
  if (Usable(key)) playerData_->SetValue_Float(key, value);
}

std::string SqlMgr::GetString(const std::string& key, const std::string& defaultValue) {
  return Usable(key) ? playerData_->GetValue_String(key, defaultValue) : defaultValue;
}
int32_t SqlMgr::GetInt(const std::string& key, int32_t defaultValue) {
  return Usable(key) ? playerData_->GetValue_Int(key, defaultValue) : defaultValue;
}
int64_t SqlMgr::GetLong(const std::string& key, int64_t defaultValue) {
  return Usable(key) ? playerData_->GetValue_Long(key, defaultValue) : defaultValue;
}
float SqlMgr::GetFloat(const std::string& key, float defaultValue) {
  return Usable(key) ? playerData_->GetValue_Float(key, defaultValue) : defaultValue;
}

void SqlMgr::DeleteValue(const std::string& key) {
  if (Usable(key)) playerData_->DeleteValue(key);
}

bool SqlMgr::HasKey(const std::string& key) {
  return Usable(key) && playerData_->ContainsKey(key);
}

}  // namespace Zelkor::Core
