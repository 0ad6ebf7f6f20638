#pragma once
// A sprite drawn in its rect, optionally sliced by the sprite's border or
// partly filled.
#include <memory>

#include "engine/graphic.h"
#include "engine/sprite.h"

namespace engine {

class Image : public Graphic {
  ZK_COMPONENT(Image, Graphic)
 public:
  // (The original names this enum Type; that name is taken by the type table.)
  enum class ImageType { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void set_sprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }

  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  float fillAmount() const { return fill_amount_; }
  void set_fillAmount(float v) { fill_amount_ = Clamp01(v); }

  // Sizes the rect to the sprite's pixels (nothing without a sprite).
  void SetNativeSize();

  static void Bind(TypeBuilder<Image>& b);

 private:
  std::shared_ptr<Sprite> sprite_;
  float fill_amount_ = 1;
};

}  // namespace engine
