#pragma once
// A picture an image shows: its name, its size in pixels, an optional
// nine-slice border, the colour drawn where no pixels are loaded, and the
// encoded pixels (PNG) when the bundle has them.
#include <memory>
#include <string>

#include "engine/vector_math.h"

namespace engine {

struct Sprite {
  std::string name;
  Vector2 size;
  // Nine-slice border in pixels: left, bottom, right, top (all 0: none).
  Vector4 border;
  Vector2 pivot{0.5f, 0.5f};
  Color placeholder = Color(0.8f, 0.8f, 0.8f, 1);
  std::string png;

  bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }

  static std::shared_ptr<Sprite> Make(std::string name, Vector2 size) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->size = size;
    return s;
  }
};

}  // namespace engine
