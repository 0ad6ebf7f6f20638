/*
 * Works out the settings that depend on other state and can redirect all hosts together.
 */
#include "services/cos_settings.h"

#include "core/sdk_tools_channel.h"
#include "core/user_data.h"

bool CosSettings::DebugLog() {
  // 1 forces the lines on, 0 forces them off, and a negative value follows the build.
  if (debugLogOverride >= 0) return debugLogOverride == 1;
  return Z_SDK::Tools::IsDev();
}

std::string CosSettings::EcbKey() {
  return ecbKey.empty() ? Zelkor::Core::UserData::RecordKey() : ecbKey;
}

void CosSettings::PointAllAt(const std::string& base) {
  tokenHostHK = tokenHostPelsor = tokenHostDefault = base;
  timeHostCN = timeHostHK = timeHostGoogle = base;
  // "{0}" stays for the bucket; without "{1}" the region plays no part in the address.
  storageUrl = base + "/cos/{0}";
}
