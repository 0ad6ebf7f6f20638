/*
 * Reads the size from the root element of a parsed SVG, refusing the drawing at the first thing
 * wrong. Width and height go through the same strict number check, so a returned size has both
 * sides set and in range.
 */
#include "tools/bundle_builder/svg_size.h"

#include <charconv>
#include <cstring>
#include <pugixml.hpp>

namespace bundle_builder {

namespace {

// "640" or "640px"; anything relative ("%", "em") or fractional has no one
// pixel size, and rsvg would round or guess.
std::optional<int> WholePixels(const char* text) {
  size_t n = std::strlen(text);
  if (n > 2 && std::strcmp(text + n - 2, "px") == 0) n -= 2;
  int v = 0;
  // The number must use up the whole text: "640px" is cut to three characters and passes, while
  // "12.5" stops at the dot and fails. A number too big for int sets ec.
  auto [end, ec] = std::from_chars(text, text + n, v);
  if (ec != std::errc() || end != text + n || v < 1 || v > kMaxSvgSide) return std::nullopt;
  return v;
}

}  // namespace

std::optional<SvgSize> ReadSvgSize(const std::string& svg, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<SvgSize> {
    if (error) *error = why;
    return std::nullopt;
  };
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(svg.data(), svg.size());
  if (!parsed)
    return fail(std::string("not valid XML (") + parsed.description() + " at byte " +
                std::to_string(parsed.offset) + ")");
  pugi::xml_node root = doc.document_element();
  // The name is compared as written, so a prefixed root such as "svg:svg" is refused.
  if (std::strcmp(root.name(), "svg") != 0) return fail("the root element is not <svg>");
  if (std::strcmp(root.attribute("xmlns").value(), "http://www.w3.org/2000/svg") != 0)
    return fail("<svg> needs xmlns=\"http://www.w3.org/2000/svg\" (without it nothing is drawn)");
  SvgSize size;
  // Width is checked first, so if both are bad the error names width.
  for (auto [key, out] : {std::pair{"width", &size.width}, std::pair{"height", &size.height}}) {
    pugi::xml_attribute a = root.attribute(key);
    if (!a) return fail(std::string("<svg> has no ") + key + " (the sprite's size in pixels)");
    auto v = WholePixels(a.value());
    if (!v)
      return fail(std::string("<svg> ") + key + " \"" + a.value() +
                  "\" is not whole pixels from 1 to " + std::to_string(kMaxSvgSide));
    *out = *v;
  }
  return size;
}

}  // namespace bundle_builder
