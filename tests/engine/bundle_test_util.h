/*
 * Makes tiny PNG, WAV and zip data in memory, and runs the real bundle_builder program on files a
 * test has laid out. The byte-order helpers feed Png and Wav, Put stores their results on disk,
 * and RunBuilder returns what the tool printed together with its exit code.
 */
#pragma once
// Builders of small bundle source files and archives for the bundle tests.
#include <zip.h>

#include <sys/wait.h>
#include <cstdint>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/file_io.h"
#include "engine/png_header.h"

namespace bundle_test {

// PNG stores numbers with the high byte first, RIFF with the low byte first. Be32(13) gives the
// bytes 0, 0, 0, 13.
inline std::string Be32(uint32_t v) {
  return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}
inline std::string Le32(uint32_t v) {
  return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}
inline std::string Le16(uint16_t v) {
  return {char(v), char(v >> 8)};
}

// A PNG with a sound signature and IHDR (no pixel data: only the header is read).
inline std::string Png(uint32_t w, uint32_t h, int depth = 8, int color = 6) {
  // The chunk type is part of this string because a PNG checksum covers type and data but not the
  // length. The data is 4 + 4 + 1 + 1 + 3 = 13 bytes, the length written below.
  std::string ihdr = "IHDR" + Be32(w) + Be32(h) + char(depth) + char(color) + std::string(3, '\0');
  std::string iend = "IEND";
  return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + ihdr + Be32(engine::Crc32(ihdr)) +
         Be32(0) + iend + Be32(engine::Crc32(iend));
}

inline std::string Wav(int channels, int rate, int bits, uint32_t frames) {
  // Size of the silent samples: 100 frames of 2 channels at 16 bits take 100 * 2 * 2 = 400 bytes.
  uint32_t data = frames * channels * (bits / 8);
  std::string fmt = Le16(1) + Le16(uint16_t(channels)) + Le32(rate) +
                    Le32(rate * channels * bits / 8) + Le16(uint16_t(channels * bits / 8)) +
                    Le16(uint16_t(bits));
  std::string body =
      "WAVE" + std::string("fmt ") + Le32(16) + fmt + "data" + Le32(data) + std::string(data, '\0');
  // The RIFF size counts from "WAVE" on, without the 8 bytes of tag and size before it.
  return "RIFF" + Le32(uint32_t(body.size())) + body;
}

struct ToolRun {
  int exit_code;
  std::string output;  // stdout and stderr
};

// Runs the bundle builder of this build with these arguments.
inline ToolRun RunBuilder(const std::vector<std::string>& args) {
  std::string cmd = std::string(ZK_BINARY_DIR) + "/tools/bundle_builder/bundle_builder";
  // The quotes keep spaces in a path together; an argument must not contain a single quote itself.
  for (auto& a : args) cmd += " '" + a + "'";
  // popen reads standard output alone, so error messages have to be joined to it.
  cmd += " 2>&1";
  // An exit code of -1 stands for a program that could not be started or did not exit normally.
  ToolRun run{-1, ""};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return run;
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, p)) run.output.append(buf, n);
  int status = pclose(p);
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

inline void Put(const std::string& path, const std::string& data) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  engine::WriteFileAtomic(path, data);
}

inline bool WriteZip(const std::string& path,
                     const std::vector<std::pair<std::string, std::string>>& entries) {
  int err = 0;
  zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!za) return false;
  for (auto& [name, data] : entries) {
    // The last argument leaves ownership of the bytes with the caller. libzip reads them as late
    // as zip_close, so the entries must stay alive until then.
    zip_source_t* src = zip_source_buffer(za, data.data(), data.size(), 0);
    if (zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE) < 0) {
      // A successful add hands the source to the archive; after a failed one it still has to be
      // freed here.
      zip_source_free(src);
      zip_discard(za);
      return false;
    }
  }
  // Closing is the step that writes the archive, so its result decides success.
  return zip_close(za) == 0;
}

}  // namespace bundle_test
