#pragma once
// Base of the things loaded from bundles: sprites, clips, fonts, texts.
// Handles are shared; unloading a bundle with its assets makes every Ref to
// them read as null.
#include <memory>
#include <string>
#include <type_traits>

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

struct Sprite;
struct Font;

// The asset type of a class: Sprite and Font are the canvas's plain
// records, the others derive from Asset.
template <class T>
constexpr AssetType AssetTypeOf() {
  if constexpr (std::is_same_v<T, Sprite>)
    return AssetType::Sprite;
  else if constexpr (std::is_same_v<T, Font>)
    return AssetType::Font;
  else
    return T::kType;
}

// One loaded asset of any type.
struct AssetRef {
  AssetType type = AssetType::Any;
  std::string name;
  std::shared_ptr<void> ptr;

  explicit operator bool() const { return ptr != nullptr; }
  template <class T>
  std::shared_ptr<T> As() const {
    return ptr && type == AssetTypeOf<T>() ? std::static_pointer_cast<T>(ptr) : nullptr;
  }
  Asset* base = nullptr;  // the Asset of every type but the plain records

  Asset* asAsset() const { return ptr ? base : nullptr; }
};

}  // namespace engine
