#pragma once
// Colours from HTML colour texts: "#RRGGBB", "#RRGGBBAA" or a colour name.
#include <optional>
#include <string>

#include "engine/vector_math.h"

namespace core {

std::optional<engine::Color> ParseHtmlColor(const std::string& text);

}  // namespace core
