#pragma once
// Small text readers shared by the engine and the layers above it: object
// paths, hexadecimal digits and "#RRGGBB" / "#RRGGBBAA" colours.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/vector_math.h"

namespace engine {

// The non-empty parts of a "/" path ("a//b/" gives a and b).
std::vector<std::string_view> SplitPath(std::string_view path);
// 0..15 for a hexadecimal digit of either case, -1 otherwise.
int HexDigit(char c);
// A number sign and six or eight hexadecimal digits; alpha 1 when absent.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine
