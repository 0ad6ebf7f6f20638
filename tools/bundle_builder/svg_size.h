#pragma once
// The pixel size an SVG drawing declares on its root element: the size its
// sprite is rasterized at.
#include <optional>
#include <string>

namespace bundle_builder {

struct SvgSize {
  int width = 0;
  int height = 0;
};

// Largest side we rasterize: twice the design canvas with room to spare.
inline constexpr int kMaxSvgSide = 4096;

// The declared size, or nullopt with `error` saying what is wrong: the text is
// no XML, its root is no <svg> in the SVG namespace, or width and height are
// missing or not whole pixels ("640" or "640px") within 1..kMaxSvgSide.
std::optional<SvgSize> ReadSvgSize(const std::string& svg, std::string* error);

}  // namespace bundle_builder
