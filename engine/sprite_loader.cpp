/*
 * Turns PNG bytes or a JSON descriptor into a Sprite, and reports failure as null plus a message
 * when the caller passed an error pointer. The PNG route takes the size from the header and keeps
 * the encoded bytes. The descriptor route checks the type of each member before reading it, then
 * fills in size, placeholder colour and border.
 */
#include "engine/sprite_loader.h"

#include <nlohmann/json.hpp>

#include "engine/png_header.h"

namespace engine {

// `out` is written after all four values have passed, so a failed parse leaves it unchanged.
bool ParseSpriteBorder(const nlohmann::json& j, Vector4* out, std::string* error) {
  if (!j.is_array() || j.size() != 4) {
    if (error) *error = "\"border\" must be [left, bottom, right, top]";
    return false;
  }
  float v[4];
  for (int i = 0; i < 4; ++i) {
    if (!j[i].is_number() || j[i].get<double>() < 0) {
      if (error) *error = "\"border\" values must be numbers of at least 0";
      return false;
    }
    v[i] = j[i].get<float>();
  }
  *out = {v[0], v[1], v[2], v[3]};
  return true;
}

std::optional<Color> ParseHexColor(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  // Alpha starts at 1 and stays so for the short form: "#FF8800" gives 1, 136/255 (about 0.533), 0
  // and 1.
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
    int v = 0;
    for (size_t j = i; j < i + 2; ++j) {
      char ch = text[j];
      int d = ch >= '0' && ch <= '9'   ? ch - '0'
              : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
              : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                       : -1;
      if (d < 0) return std::nullopt;
      v = v * 16 + d;
    }
    c[k] = static_cast<float>(v) / 255.0f;
  }
  return Color(c[0], c[1], c[2], c[3]);
}

std::shared_ptr<Sprite> SpriteFromPng(std::string name, std::string bytes, std::string* error) {
  auto info = ParsePngHeader(bytes, error);
  if (!info) return nullptr;
  auto s = Sprite::Make(std::move(name),
                        Vector2(static_cast<float>(info->width), static_cast<float>(info->height)));
  // The header has to be read before this move empties `bytes`.
  s->png = std::move(bytes);
  return s;
}

std::shared_ptr<Sprite> SpriteFromDescriptor(std::string name, const std::string& text,
                                             std::string* error) {
  auto fail = [&](const std::string& what) -> std::shared_ptr<Sprite> {
    if (error) *error = what;
    return nullptr;
  };
  // The last argument turns exceptions off; malformed text comes back as a discarded value, tested
  // next.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return fail("sprite descriptor is not a JSON object");
  // Returns -1 alike for a missing, non-integer or out-of-range value, so 64.0 is refused. The
  // range is checked in 64 bits, before narrowing to int.
  auto size = [&](const char* key) -> int {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return -1;
    auto v = it->get<int64_t>();
    return v > 0 && v <= 65536 ? static_cast<int>(v) : -1;
  };
  int w = size("width"), h = size("height");
  if (w < 0 || h < 0)
    return fail("sprite descriptor needs \"width\" and \"height\" as whole numbers 1..65536");
  auto s = Sprite::Make(std::move(name), Vector2(static_cast<float>(w), static_cast<float>(h)));
  if (auto it = j.find("color"); it != j.end()) {
    Color c;
    if (it->is_string()) {
      auto parsed = ParseHexColor(it->get<std::string>());
      if (!parsed) return fail("sprite descriptor \"color\" is not #RRGGBB or #RRGGBBAA");
      c = *parsed;
    } else if (it->is_array() && (it->size() == 3 || it->size() == 4)) {
      // A three-element colour keeps the alpha of 1 set here.
      float v[4] = {1, 1, 1, 1};
      for (size_t i = 0; i < it->size(); ++i) {
        if (!(*it)[i].is_number())
          return fail("sprite descriptor \"color\" values must be numbers");
        v[i] = (*it)[i].get<float>();
        if (v[i] < 0 || v[i] > 1)
          return fail("sprite descriptor \"color\" values must be within 0..1");
      }
      c = Color(v[0], v[1], v[2], v[3]);
    } else {
      return fail("sprite descriptor \"color\" must be a text or [r, g, b, a]");
    }
    s->placeholder = c;
  }
  if (auto it = j.find("border"); it != j.end()) {
    // ParseSpriteBorder has already written its own message, so this returns null directly instead
    // of calling `fail`, which would replace it.
    if (!ParseSpriteBorder(*it, &s->border, error)) return nullptr;
  }
  return s;
}

}  // namespace engine
