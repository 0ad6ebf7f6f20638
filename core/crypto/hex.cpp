/*
 * Turns bytes into hexadecimal text and back, two digits per byte with the high half first.
 */
#include "core/crypto/hex.h"

#include "engine/text_parse.h"

namespace core {

std::string HexEncode(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char b : bytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

std::optional<std::string> HexDecode(std::string_view text) {
  // Also guarantees that `i + 1` below stays inside the text.
  if (text.size() % 2 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 2);
  for (size_t i = 0; i < text.size(); i += 2) {
    int hi = engine::HexDigit(text[i]);
    int lo = engine::HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // "3f" gives 3 * 16 + 15 = 63.
    out += static_cast<char>(hi * 16 + lo);
  }
  return out;
}

}  // namespace core
