#pragma once
// Paths, platform names and the clock of the bundle loader.
#include <optional>
#include <string>

namespace Zelkor::Asset {

class AssetUtility {
 public:
  static constexpr const char* AssetBundlesFodlerName = "AssetBundles";

  // Milliseconds since 1970-01-01 UTC, whole.
  static double NowTime();
  // "OSX", "Windows", "iOS", "Android", "WebGL"; none for other platforms.
  static std::optional<std::string> GetPlatformName();
  // The streaming folder joined with the platform name (left out when the
  // platform has none), then "/" and the bundle's real file name.
  static std::string GetAbPath(const std::string& fileName);
  // The folder of downloaded bundles, "abRes" under the persistent folder.
  static std::string CacheFolder();
  // `abName` as a file under the cache folder; none for a name that would
  // leave it (absolute, "..", empty).
  static std::optional<std::string> CachePath(const std::string& abName);
};

}  // namespace Zelkor::Asset
