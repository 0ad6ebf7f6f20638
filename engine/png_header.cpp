/*
 * Checks the first 33 bytes of a PNG and takes size, bit depth and colour type from them. The
 * checks run in order, since later ones read at fixed offsets that the length tests have to secure
 * first.
 */
#include "engine/png_header.h"

#include <array>

namespace engine {

namespace {

// Most significant byte first: 00 00 01 00 gives 256. The caller makes sure that four bytes follow
// `at`. The uint8_t casts keep a signed char of 0x80 or more from being sign-extended.
uint32_t ReadBe32(std::string_view d, size_t at) {
  return (uint32_t(uint8_t(d[at])) << 24) | (uint32_t(uint8_t(d[at + 1])) << 16) |
         (uint32_t(uint8_t(d[at + 2])) << 8) | uint32_t(uint8_t(d[at + 3]));
}

std::optional<PngInfo> Fail(std::string* error, const char* what) {
  if (error) *error = what;
  return std::nullopt;
}

}  // namespace

uint32_t Crc32(std::string_view data) {
  // Built once, on the first call: one entry per byte value, so the loop below handles a byte per
  // step instead of a bit.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (char ch : data) c = table[(c ^ uint8_t(ch)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::optional<PngInfo> ParsePngHeader(std::string_view d, std::string* error) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (d.size() < 8 || d.substr(0, 8) != kSignature)
    return Fail(error, "not a PNG file (bad signature)");
  // Signature 8, length and type 8, data 13, CRC 4: 33 bytes.
  if (d.size() < 8 + 8 + 13 + 4) return Fail(error, "truncated PNG (no complete IHDR chunk)");
  uint32_t length = ReadBe32(d, 8);
  if (d.substr(12, 4) != "IHDR") return Fail(error, "PNG does not start with an IHDR chunk");
  if (length != 13) return Fail(error, "PNG IHDR chunk has a wrong length");
  // The CRC covers type and data but not the length field, hence 17 bytes from offset 12; the
  // stored value is at 29.
  if (Crc32(d.substr(12, 4 + 13)) != ReadBe32(d, 8 + 8 + 13))
    return Fail(error, "PNG IHDR chunk fails its CRC check");
  PngInfo info;
  info.width = ReadBe32(d, 16);
  info.height = ReadBe32(d, 20);
  info.bitDepth = uint8_t(d[24]);
  info.colorType = uint8_t(d[25]);
  if (info.width == 0 || info.height == 0 || info.width > 0x7FFFFFFFu || info.height > 0x7FFFFFFFu)
    return Fail(error, "PNG has an invalid size");
  int bd = info.bitDepth;
  // A colour type not listed below leaves this false and is rejected.
  bool ok = false;
  switch (info.colorType) {
    case 0:
      ok = bd == 1 || bd == 2 || bd == 4 || bd == 8 || bd == 16;
      break;
    case 3:
      ok = bd == 1 || bd == 2 || bd == 4 || bd == 8;
      break;
    case 2:
    case 4:
    case 6:
      ok = bd == 8 || bd == 16;
      break;
  }
  if (!ok) return Fail(error, "PNG has an invalid colour type or bit depth");
  return info;
}

}  // namespace engine
