#pragma once
// PNG files in memory, for sprites made at run time (the demo's frame) and
// for tests.
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

namespace app {

// Empty on failure.
std::string EncodePng(SDL_Surface* surface);
// A PNG of `width` x `height` from 0xRRGGBBAA pixels, row by row from the top.
std::string EncodePng(int width, int height, const std::vector<uint32_t>& rgba);

}  // namespace app
