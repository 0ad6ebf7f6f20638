#pragma once
// Makes sprites from a PNG file or from a placeholder descriptor:
//   {"width": 64, "height": 32, "color": "#FF8800CC", "border": [8, 8, 8, 8]}
// ("color" may also be [r, g, b, a] in 0..1; "border" is left, bottom,
// right, top in pixels and optional).
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/sprite.h"

namespace engine {

std::shared_ptr<Sprite> SpriteFromPng(std::string name, std::string bytes,
                                      std::string* error = nullptr);
std::shared_ptr<Sprite> SpriteFromDescriptor(std::string name, const std::string& json,
                                             std::string* error = nullptr);
// [left, bottom, right, top], each at least 0.
bool ParseSpriteBorder(const nlohmann::json& j, Vector4* out, std::string* error = nullptr);
// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(const std::string& text);

}  // namespace engine
