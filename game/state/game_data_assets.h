#pragma once
// The text assets of the bundle "gamedatas". The shell's bundle loader
// installs itself as the source at boot; until then (and in tests and tools)
// the assets are read from a folder, content/gamedatas by default.
#include <functional>
#include <optional>
#include <string>

class GameDataAssets {
 public:
  using Source = std::function<std::optional<std::string>(const std::string& assetName)>;

  // The text of the asset, or none when the bundle lacks it.
  static std::optional<std::string> Load(const std::string& assetName);

  static void SetSource(Source source);
  // Reads assets from `folder`/<name>.json joined with the <name>.json of its
  // subfolders (names that leave it are refused).
  static void UseFolder(const std::string& folder);
  // The shipped content folder of the source tree or the program.
  static std::string DefaultFolder();
};
