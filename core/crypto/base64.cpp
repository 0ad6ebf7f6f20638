/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time. Encoding and
 * decoding share one alphabet, from which the reverse lookup table is built at compile time.
 */
#include "core/crypto/base64.h"

#include <array>
#include <cstdint>

namespace core {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeTable() {
  std::array<int8_t, 256> t{};
  // -1 marks characters outside the alphabet, which the decoder rejects.
  for (auto& v : t) v = -1;
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  return t;
}
constexpr auto kTable = MakeTable();

bool IsSpace(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}
}  // namespace

// Both directions write into a buffer sized up front: saves are enciphered
// and checked on every change, so this runs often.
std::string Base64Encode(std::string_view bytes) {
  // Rounded up to whole groups and prefilled with '=', so the tail cases write only their digits
  // and the padding is already in place: "M" gives "TQ==".
  std::string out((bytes.size() + 2) / 3 * 4, '=');
  char* o = out.data();
  size_t i = 0;
  // Adding to `i` rather than subtracting from the size avoids unsigned wraparound for inputs
  // under two bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    uint32_t n = (static_cast<uint8_t>(bytes[i]) << 16) |
                 (static_cast<uint8_t>(bytes[i + 1]) << 8) | static_cast<uint8_t>(bytes[i + 2]);
    *o++ = kAlphabet[(n >> 18) & 63];
    *o++ = kAlphabet[(n >> 12) & 63];
    *o++ = kAlphabet[(n >> 6) & 63];
    *o++ = kAlphabet[n & 63];
  }
  size_t rest = bytes.size() - i;
  if (rest == 1) {
    uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
    *o++ = kAlphabet[(n >> 18) & 63];
    *o++ = kAlphabet[(n >> 12) & 63];
  } else if (rest == 2) {
    uint32_t n = (static_cast<uint8_t>(bytes[i]) << 16) | (static_cast<uint8_t>(bytes[i + 1]) << 8);
    *o++ = kAlphabet[(n >> 18) & 63];
    *o++ = kAlphabet[(n >> 12) & 63];
    *o++ = kAlphabet[(n >> 6) & 63];
  }
  return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  std::string clean(text.size(), '\0');
  size_t used = 0;
  for (char c : text)
    if (!IsSpace(c)) clean[used++] = c;
  clean.resize(used);
  if (clean.size() % 4 != 0) return std::nullopt;
  // Counts 2 for "TQ==" and 1 for "TWE=".
  size_t pad = 0;
  if (!clean.empty() && clean.back() == '=') ++pad;
  if (clean.size() >= 2 && clean[clean.size() - 2] == '=') ++pad;
  std::string out(clean.size() / 4 * 3, '\0');
  char* o = out.data();
  for (size_t i = 0; i < clean.size(); i += 4) {
    uint32_t n = 0;
    for (size_t k = 0; k < 4; ++k) {
      char c = clean[i + k];
      int v;
      // In "TQ=A" the count is 1, which allows '=' only in the fourth place, so the one in the
      // third is refused.
      if (c == '=') {
        // Padding only in the last group's last one or two places.
        if (i + 4 != clean.size() || k < 4 - pad) return std::nullopt;
        v = 0;
      } else {
        v = kTable[static_cast<unsigned char>(c)];
        if (v < 0) return std::nullopt;
      }
      n = (n << 6) | static_cast<uint32_t>(v);
    }
    *o++ = static_cast<char>((n >> 16) & 0xFF);
    // Padding stands for bytes that were never there: one '=' leaves two bytes of the last group,
    // two leave one.
    if (i + 4 != clean.size() || pad < 2) *o++ = static_cast<char>((n >> 8) & 0xFF);
    if (i + 4 != clean.size() || pad < 1) *o++ = static_cast<char>(n & 0xFF);
  }
  out.resize(static_cast<size_t>(o - out.data()));
  return out;
}

}  // namespace core
