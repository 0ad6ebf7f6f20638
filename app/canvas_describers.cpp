// What the scene dump shows of the canvas components: texts, sprites and
// colours, sorting and group alpha. Placement components are left out; every
// canvas object has one.
#include <fmt/format.h>

#include "app/scene_dump.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/text.h"

namespace app {

namespace {

// Each channel is clamped to 0..1 before scaling, so an out-of-range value still prints as two
// digits. 0.5 becomes 127.5, rounds to 128 and prints as 80. Alpha comes last.
std::string Hex(engine::Color c) {
  auto byte = [](float f) {
    return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255));
  };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

const char* ImageTypeName(engine::Image::ImageType t) {
  switch (t) {
    case engine::Image::ImageType::Simple:
      return "Simple";
    case engine::Image::ImageType::Sliced:
      return "Sliced";
    case engine::Image::ImageType::Tiled:
      return "Tiled";
    case engine::Image::ImageType::Filled:
      return "Filled";
  }
  // Reached only by a value outside the four enumerators, as each case above returns.
  return "?";
}

// Initialising this constant runs the lambda, and that registers the describers before anything
// reads the bool.
const bool registered = [] {
  SetComponentDescriber(engine::Text::StaticType(), [](const engine::Component& c) {
    const auto& t = static_cast<const engine::Text&>(c);
    return QuoteText(t.text()) + fmt::format(" size={} color={}", t.fontSize, Hex(t.color()));
  });
  SetComponentDescriber(engine::Image::StaticType(), [](const engine::Component& c) {
    const auto& i = static_cast<const engine::Image&>(c);
    // An image without a sprite is valid and draws as a plain colour, so the null case gets a word
    // of its own.
    std::string out = "sprite=" + (i.sprite() ? i.sprite()->name : std::string("none"));
    out += " color=" + Hex(i.color());
    // Simple is the unmarked case: no type in the dump means Simple.
    if (i.type != engine::Image::ImageType::Simple)
      out += std::string(" type=") + ImageTypeName(i.type);
    // The renderer reads the fill amount for Filled images only, so it would mislead on other
    // types.
    if (i.type == engine::Image::ImageType::Filled) out += fmt::format(" fill={}", i.fillAmount());
    return out;
  });
  SetComponentDescriber(engine::Canvas::StaticType(), [](const engine::Component& c) {
    const auto& canvas = static_cast<const engine::Canvas&>(c);
    // Order 0 gives an empty description.
    return canvas.sortingOrder() != 0 ? fmt::format("order={}", canvas.sortingOrder())
                                      : std::string();
  });
  SetComponentDescriber(engine::CanvasGroup::StaticType(), [](const engine::Component& c) {
    return fmt::format("alpha={}", static_cast<const engine::CanvasGroup&>(c).alpha);
  });
  HideComponentType(engine::Transform::StaticType());
  return true;
}();

}  // namespace

}  // namespace app
