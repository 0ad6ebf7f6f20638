#pragma once
// Hexadecimal text of bytes and back.
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Lower-case digits.
std::string HexEncode(std::string_view bytes);
// Either case; nullopt for an odd length or a non-digit.
std::optional<std::string> HexDecode(std::string_view text);

}  // namespace core
