#pragma once
// Reads the size of a PNG picture from its signature and IHDR chunk (CRC
// checked); the pixels are left to the front-end.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct PngInfo {
  uint32_t width = 0;
  uint32_t height = 0;
  int bitDepth = 0;
  int colorType = 0;
};

// The info, or nullopt with `error` saying what is wrong.
std::optional<PngInfo> ParsePngHeader(std::string_view data, std::string* error = nullptr);

uint32_t Crc32(std::string_view data);

}  // namespace engine
