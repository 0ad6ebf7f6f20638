/*
 * Draws the canvas and then the developer GUI with SDL's software renderer into a surface in
 * memory, so no window is needed. Both public functions go through Render and differ in what they
 * do with the surface: one copies its pixels out, the other can count missing-sprite pixels and
 * saves a PNG.
 */
#include "app/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>

#include "app/canvas_renderer.h"
#include "app/dev_gui_pass.h"
#include "app/font_library.h"
#include "app/sdl_context.h"

namespace app {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Returns null with the reason in `error` on failure. The caller owns the surface, which outlives
// the renderer used to fill it.
SurfacePtr Render(int width, int height, std::string& error) {
  // At the upper limit, 16384 by 16384 pixels of four bytes take 1 GiB.
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    error = "bad screen size";
    return nullptr;
  }
  EnsureSdlDrawing();
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888));
  if (!surface) {
    error = SDL_GetError();
    return nullptr;
  }
  // Declared after the surface so that it is destroyed first on every return; it draws into the
  // surface's memory.
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
      SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
  CanvasRenderer(renderer.get(), FontLibrary::Shared()).Draw(width, height);
  DrawDevGui(renderer.get(), true);
  // Flushes drawing commands the renderer may still hold in its queue, so the surface is complete
  // when returned.
  SDL_RenderPresent(renderer.get());
  return surface;
}

}  // namespace

std::optional<Pixels> RenderOffscreen(int width, int height) {
  std::string error;
  SurfacePtr surface = Render(width, height, error);
  if (!surface) return std::nullopt;
  Pixels out;
  out.width = width;
  out.height = height;
  out.rgba.resize(static_cast<size_t>(width) * height);
  SDL_LockSurface(surface.get());
  for (int y = 0; y < height; ++y) {
    // Rows are found through the pitch, which counts bytes and may exceed width * 4; the output
    // has no such padding.
    const auto* row = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
    for (int x = 0; x < width; ++x) out.rgba[static_cast<size_t>(y) * width + x] = row[x];
  }
  SDL_UnlockSurface(surface.get());
  return out;
}

bool IsMissingSpriteColour(uint32_t rgba) {
  // Red is the top byte in this packed format on any byte order. For example 0xFF00FFFF gives 255,
  // 0, 255 and matches; alpha is ignored.
  const uint32_t r = rgba >> 24, g = (rgba >> 16) & 0xFF, b = (rgba >> 8) & 0xFF;
  return r >= 250 && g <= 5 && b >= 250;
}

// Returns nullopt on success and the error text on failure. `missing` may be null; otherwise it is
// set once rendering succeeds, even if saving then fails.
std::optional<std::string> SaveScreenshot(const std::string& file, int width, int height,
                                          int* missing) {
  std::string error;
  SurfacePtr surface = Render(width, height, error);
  if (!surface) return error;
  if (missing) {
    *missing = 0;
    SDL_LockSurface(surface.get());
    for (int y = 0; y < height; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(
          static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
      for (int x = 0; x < width; ++x) *missing += IsMissingSpriteColour(row[x]);
    }
    SDL_UnlockSurface(surface.get());
  }
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path target(file);
  // An error here is not reported by itself: without the folder, saving the PNG fails below.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // Written beside the target and renamed, so a reader never sees half a file.
  std::string temp = file + ".tmp";
  if (IMG_SavePNG(surface.get(), temp.c_str()) != 0) {
    std::string message = IMG_GetError();
    fs::remove(temp, ec);
    return message;
  }
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    return ec.message();
  }
  return std::nullopt;
}

}  // namespace app
