#pragma once
// Base64 in the standard alphabet with padding.
#include <optional>
#include <string>
#include <string_view>

namespace core {

std::string Base64Encode(std::string_view bytes);
// Whitespace is skipped; any other character outside the alphabet, a wrong
// length or misplaced padding gives nullopt.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace core
