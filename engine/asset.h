#pragma once
// Base of the things loaded from bundles: sprites, clips, fonts, texts.
// Handles are shared; unloading a bundle with its assets makes every Ref to
// them read as null.
#include <string>

#include "engine/object.h"

namespace engine {

enum class AssetType { Any, TextAsset, Sprite, AudioClip, Font, AssetBundleManifest };

const char* AssetTypeName(AssetType type);

class Asset : public Object {
 public:
  virtual AssetType assetType() const = 0;
  // Called by the bundle that unloads it with its assets.
  void MarkUnloaded() { MarkDestroyed(); }
};

}  // namespace engine
