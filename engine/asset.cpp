/*
 * Maps an asset type to its display name, with Any shown as "Object".
 */
#include "engine/asset.h"

namespace engine {

const char* AssetTypeName(AssetType type) {
  switch (type) {
    case AssetType::Any:
      return "Object";
    case AssetType::TextAsset:
      return "TextAsset";
    case AssetType::Sprite:
      return "Sprite";
    case AssetType::AudioClip:
      return "AudioClip";
    case AssetType::Font:
      return "Font";
    case AssetType::AssetBundleManifest:
      return "AssetBundleManifest";
  }
  // Reached only by a value that is no enumerator, such as a cast integer.
  return "Object";
}

}  // namespace engine
