#pragma once
// Reads the format and length of a RIFF/WAVE file (PCM or float samples).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct WavInfo {
  int channels = 0;
  int frequency = 0;  // samples per second
  int bitsPerSample = 0;
  int64_t samples = 0;  // per channel
  double length = 0;    // seconds
  size_t dataOffset = 0;
  size_t dataSize = 0;
};

std::optional<WavInfo> ParseWavHeader(std::string_view data, std::string* error = nullptr);

}  // namespace engine
