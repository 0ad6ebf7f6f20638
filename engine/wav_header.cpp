/*
 * Walks the chunks of an in-memory RIFF/WAVE file until it reaches the sample data, then returns
 * the format, the data's position and the playing time. ParseWavHeader reads its numbers through
 * the little-endian helpers and leaves through Fail on bad input. The fmt chunk must precede data,
 * because the sample count is derived from the frame size it gives.
 */
#include "engine/wav_header.h"

namespace engine {

namespace {

// The uint8_t casts keep a char above 0x7F from sign-extending into the higher bytes. Nothing is
// bounds-checked here: the caller must know that at + 3 lies inside d.
uint32_t Le32(std::string_view d, size_t at) {
  return uint32_t(uint8_t(d[at])) | (uint32_t(uint8_t(d[at + 1])) << 8) |
         (uint32_t(uint8_t(d[at + 2])) << 16) | (uint32_t(uint8_t(d[at + 3])) << 24);
}
uint16_t Le16(std::string_view d, size_t at) {
  return uint16_t(uint8_t(d[at]) | (uint8_t(d[at + 1]) << 8));
}
std::optional<WavInfo> Fail(std::string* error, const char* what) {
  if (error) *error = what;
  return std::nullopt;
}

}  // namespace

std::optional<WavInfo> ParseWavHeader(std::string_view d, std::string* error) {
  if (d.size() < 12 || d.substr(0, 4) != "RIFF" || d.substr(8, 4) != "WAVE")
    return Fail(error, "not a WAV file (no RIFF/WAVE header)");
  WavInfo info;
  bool have_fmt = false;
  size_t at = 12;
  while (at + 8 <= d.size()) {
    std::string_view id = d.substr(at, 4);
    uint64_t size = Le32(d, at + 4);
    size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > d.size()) return Fail(error, "WAV fmt chunk is truncated");
      int format = Le16(d, body);
      info.channels = Le16(d, body + 2);
      info.frequency = static_cast<int>(Le32(d, body + 4));
      info.bitsPerSample = Le16(d, body + 14);
      // 0xFFFE marks the extensible layout, whose real format code is the first two bytes of the
      // sub-format at offset 24, hence the 26 bytes needed.
      if (format == 0xFFFE && size >= 40 && body + 26 <= d.size()) format = Le16(d, body + 24);
      if (format != 1 && format != 3)
        return Fail(error, "WAV is not PCM or float (unsupported format)");
      if (info.channels <= 0 || info.frequency <= 0 || info.bitsPerSample <= 0 ||
          info.bitsPerSample % 8)
        return Fail(error, "WAV fmt chunk has an invalid channel count, rate or sample size");
      have_fmt = true;
    } else if (id == "data") {
      if (!have_fmt) return Fail(error, "WAV data chunk comes before its fmt chunk");
      if (body + size > d.size()) return Fail(error, "WAV data chunk is truncated");
      info.dataOffset = body;
      info.dataSize = static_cast<size_t>(size);
      // Never zero, since the fmt checks passed. Stereo 16-bit gives 4 bytes, so 176400 data bytes
      // are 44100 samples, one second at 44100 Hz; a partial last frame is dropped.
      int64_t frame = int64_t(info.channels) * (info.bitsPerSample / 8);
      info.samples = static_cast<int64_t>(size) / frame;
      info.length = static_cast<double>(info.samples) / info.frequency;
      return info;
    }
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  return Fail(error, have_fmt ? "WAV has no data chunk" : "WAV has no fmt chunk");
}

}  // namespace engine
