/*
 * Supplies the clock and the file paths that the request classes share. GetAbPath leads to the
 * copy shipped with the program and goes through the name map; CachePath leads to the download
 * cache and uses the bundle name as it is.
 */
#include "core/asset/asset_utility.h"

#include <chrono>
#include <cmath>

#include "core/asset/asset_config.h"
#include "engine/application.h"

namespace Zelkor::Asset {

// Milliseconds from the wall clock, so a clock change during a load shifts useTime.
double AssetUtility::NowTime() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::round(std::chrono::duration<double, std::milli>(now).count());
}

std::optional<std::string> AssetUtility::GetPlatformName() {
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::OSXPlayer:
      return "OSX";
    case engine::RuntimePlatform::WindowsPlayer:
      return "Windows";
    case engine::RuntimePlatform::IPhonePlayer:
      return "iOS";
    case engine::RuntimePlatform::Android:
      return "Android";
    default:
      return std::nullopt;
  }
}

// On Android, a name mapped to ui_1 gives the streaming folder plus /Android/ui_1. A platform with
// no name adds no folder, and an empty fileName gives the folder alone.
std::string AssetUtility::GetAbPath(const std::string& fileName) {
  std::string folder = engine::Application::streamingAssetsPath();
  if (auto platform = GetPlatformName()) folder += "/" + *platform;
  if (fileName.empty()) return folder;
  std::string name = fileName;
  if (AssetConfig::ABNameMap) {
    if (const auto* config = AssetConfig::GetAbConfig(fileName)) name = config->RealName;
  }
  return folder + "/" + name;
}

std::string AssetUtility::CacheFolder() {
  return engine::Application::persistentDataPath() + "/abRes";
}

std::optional<std::string> AssetUtility::CachePath(const std::string& abName) {
  if (abName.empty() || abName.front() == '/' || abName.front() == '\\') return std::nullopt;
  size_t start = 0;
  // The test includes the size itself to catch a trailing separator: for "a/" the second pass
  // starts at 2, finds an empty part and refuses the name.
  while (start <= abName.size()) {
    size_t end = abName.find_first_of("/\\", start);
    if (end == std::string::npos) end = abName.size();
    const std::string part = abName.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return std::nullopt;
    start = end + 1;
  }
  return CacheFolder() + "/" + abName;
}

}  // namespace Zelkor::Asset
