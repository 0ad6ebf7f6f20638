#include "core/asset/asset_async.h"

#include "engine/file_io.h"
#include "engine/resources.h"

namespace Zelkor::Asset {

std::shared_ptr<engine::Sprite> FallbackSprite() {
  auto sprite = engine::Sprite::Make("ZelkorMask_a", engine::Vector2(4, 4));
  sprite->placeholder = engine::Color(1, 1, 1, 0);
  // The shipped picture when there is one; else just the clear placeholder.
  if (auto path = engine::Resources::Locate("ZelkorMask_a")) {
    if (auto png = engine::ReadFile(*path)) sprite->png = *png;
  }
  return sprite;
}

}  // namespace Zelkor::Asset
