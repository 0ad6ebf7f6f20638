// Fails when a screenshot has a line across the whole screen that its
// backdrop picture doesn't: prints each such row.
//
//   screenshot-lines SHOT.png BACKDROP.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <optional>
#include <string>

#include "tools/screenshot-lines/screenshot_lines.h"

namespace {

// Gives the picture as 0xRRGGBB values, or nothing after printing the reason to stderr. Converting
// to RGBA32 first means the loop below can rely on four bytes per pixel, whatever format the file
// had.
std::optional<screenshot_lines::Picture> Load(const char* file) {
  SDL_Surface* loaded = IMG_Load(file);
  if (!loaded) {
    std::fprintf(stderr, "screenshot-lines: cannot read %s: %s\n", file, IMG_GetError());
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    std::fprintf(stderr, "screenshot-lines: cannot convert %s: %s\n", file, SDL_GetError());
    return std::nullopt;
  }
  screenshot_lines::Picture p;
  p.width = rgba->w;
  p.height = rgba->h;
  p.rgb.resize(static_cast<size_t>(p.width) * p.height);
  SDL_LockSurface(rgba);
  for (int y = 0; y < p.height; ++y) {
    // Rows are found by pitch, not width * 4, because SDL may pad the end of a row.
    const auto* row =
        static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    for (int x = 0; x < p.width; ++x) {
      const uint8_t* px = row + x * 4;
      // RGBA32 is R, G, B, A in memory order on either endianness; alpha is dropped. Bytes 10, 20,
      // 30 become 0x102030.
      p.rgb[static_cast<size_t>(y) * p.width + x] = (px[0] << 16) | (px[1] << 8) | px[2];
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: screenshot-lines SHOT.png BACKDROP.png\n");
    return 2;
  }
  auto shot = Load(argv[1]);
  auto backdrop = Load(argv[2]);
  // Both files are loaded before this test, so two bad names give two messages. Exit code 2 means
  // no comparison was made, 1 a failed shot, 0 a pass.
  if (!shot || !backdrop) return 2;
  // LinesAcross finds nothing in an all-black shot, which would then pass as having no line.
  if (screenshot_lines::InsideLetterbox(*shot).empty()) {
    std::fprintf(stderr, "screenshot-lines: %s is black from edge to edge\n", argv[1]);
    return 1;
  }
  auto lines = screenshot_lines::LinesAcross(*shot, *backdrop);
  for (auto& line : lines)
    std::printf("%s: row %d is #%06X from edge to edge; the backdrop is not\n", argv[1], line.row,
                static_cast<unsigned>(line.colour));
  if (!lines.empty()) return 1;
  std::printf("%s: no line across\n", argv[1]);
  return 0;
}
