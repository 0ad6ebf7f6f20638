/*
 * Loads a sprite from a named bundle into an image and reports whether one was found.
 */
#include "game/shell/sprite_helpers.h"

#include "engine/debug.h"
#include "engine/image.h"
#include "engine/sprite.h"
#include "game/shell/asset_bundle_manager.h"

bool SetImageSprite(const std::string& abName, engine::Image* srcImage,
                    const std::string& AB_SpriteName) {
  if (!srcImage) {
    engine::Debug::LogError("srcImage is null");
    return false;
  }
  auto sprite = AssetBundleManager::Instance().LoadAsset<engine::Sprite>(abName, AB_SpriteName);
  // Set even when null, so a failed load does not leave the previous picture standing.
  srcImage->set_sprite(sprite);
  return sprite != nullptr;
}
