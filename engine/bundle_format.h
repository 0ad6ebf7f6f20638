#pragma once
// The layout of a bundle archive, shared by the bundle builder and the
// loader. Every bundle holds "index.json":
//   {"format": 1, "name": "prefabs", "dependencies": ["commtex"],
//    "assets": [{"name": "Window_Start", "type": "TextAsset", "file": "assets/Window_Start.json"},
//               {"name": "frame", "type": "Sprite", "file": "assets/frame.png", "border": [8, 8, 8,
//               8]}]}
// The manifest bundle holds one asset "AssetBundleManifest" whose file is
//   {"bundles": [{"name": "prefabs", "dependencies": ["commtex"]}, ...]}
#include <optional>
#include <string>

#include "engine/asset.h"

namespace engine::bundle_format {

inline constexpr const char* kIndexEntry = "index.json";
inline constexpr int kFormat = 1;
inline constexpr const char* kManifestAsset = "AssetBundleManifest";
inline constexpr const char* kManifestFile = "AssetBundleManifest.json";
// Per source folder: {"dependencies": [...], "borders": {"sprite": [l, b, r, t]}}.
inline constexpr const char* kFolderSettings = "bundle.json";
inline constexpr const char* kSpriteDescriptorSuffix = ".sprite.json";
// A drawing the builder rasterizes to the sprite's PNG. Beside it,
// "<name>.sprite.json" holds only the sprite's {"border": [l, b, r, t]}.
inline constexpr const char* kDrawingSuffix = ".svg";

// The asset type of a source file by its name, and its asset name (the file
// name without its extension); nullopt for files that are not assets.
struct SourceKind {
  AssetType type;
  std::string name;
  bool placeholderSprite = false;
  bool drawing = false;
};
std::optional<SourceKind> ClassifySource(const std::string& file_name);

std::optional<AssetType> AssetTypeFromName(const std::string& type_name);

}  // namespace engine::bundle_format
