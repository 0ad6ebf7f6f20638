#pragma once
// Drawing the screen without a display: into a software surface, saved as
// PNG. Needs no video driver.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The screen as RGBA pixels, row by row from the top.
struct Pixels {
  int width = 0, height = 0;
  std::vector<uint32_t> rgba;  // 0xRRGGBBAA
  uint32_t At(int x, int y) const { return rgba[static_cast<size_t>(y) * width + x]; }
};

std::optional<Pixels> RenderOffscreen(int width, int height);
// An error message, or nullopt once the file is written. `missing`, when
// given, receives the number of pixels in the missing-sprite colour.
std::optional<std::string> SaveScreenshot(const std::string& file, int width, int height,
                                          int* missing = nullptr);
// Pixels of the colour a sprite that no bundle holds is drawn in (magenta,
// give or take blending), which a shipped screen never shows.
bool IsMissingSpriteColour(uint32_t rgba);

}  // namespace app
