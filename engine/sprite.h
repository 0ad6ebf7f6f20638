#pragma once
// A picture for images: its size in pixels, a tint (the colour of a
// placeholder sprite), an optional nine-slice border and, for a real
// picture, its PNG bytes for the window front-end to decode.
#include <string>

#include "engine/asset.h"

namespace engine {

struct SpriteColor {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const SpriteColor&) const = default;
};

// Nine-slice insets in pixels; all zero means no slicing.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool operator==(const SpriteBorder&) const = default;
  bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

class Sprite final : public Asset {
 public:
  static constexpr AssetType kType = AssetType::Sprite;
  Sprite(std::string name, int width, int height) : width_(width), height_(height) {
    set_name(std::move(name));
  }
  AssetType assetType() const override { return kType; }

  int width() const { return width_; }
  int height() const { return height_; }
  const SpriteColor& color() const { return color_; }
  const SpriteBorder& border() const { return border_; }
  // Empty for a placeholder sprite.
  const std::string& pngBytes() const { return png_; }
  bool isPlaceholder() const { return png_.empty(); }

  void set_color(SpriteColor c) { color_ = c; }
  void set_border(SpriteBorder b) { border_ = b; }
  void set_png(std::string png) { png_ = std::move(png); }

 private:
  int width_;
  int height_;
  SpriteColor color_;
  SpriteBorder border_;
  std::string png_;
};

}  // namespace engine
