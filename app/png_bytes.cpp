/*
 * Encodes a surface or an array of pixels as PNG into a string. The pixel overload fills a
 * temporary surface and passes it to the surface overload, which lets SDL_image write through a
 * custom SDL stream whose callbacks reach the output string through one shared pointer.
 */
#include "app/png_bytes.h"

#include <SDL.h>
#include <SDL_image.h>

#include "app/sdl_context.h"

namespace app {

namespace {

// An SDL stream that appends what is written to a string.
size_t Append(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  auto* out = static_cast<std::string*>(rw->hidden.unknown.data1);
  out->append(static_cast<const char*>(data), size * count);
  // SDL counts items here, not bytes, so returning `count` reports a complete write.
  return count;
}
Sint64 Size(SDL_RWops* rw) {
  return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
}
Sint64 Seek(SDL_RWops* rw, Sint64, int) {
  return Size(rw);
}
size_t NoRead(SDL_RWops*, void*, size_t, size_t) {
  return 0;
}
int Close(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

std::string EncodePng(SDL_Surface* surface) {
  if (!surface) return "";
  EnsureSdlDrawing();
  std::string out;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return "";
  rw->size = Size;
  rw->seek = Seek;
  rw->read = NoRead;
  rw->write = Append;
  rw->close = Close;
  rw->hidden.unknown.data1 = &out;
  // The last argument makes SDL_image close the stream, and Close frees it, so `rw` must not be
  // used afterwards.
  if (IMG_SavePNG_RW(surface, rw, 1) != 0) return "";
  return out;
}

std::string EncodePng(int width, int height, const std::vector<uint32_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height) return "";
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
  if (!surface) return "";
  SDL_LockSurface(surface);
  for (int y = 0; y < height; ++y) {
    // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond width * 4.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                            static_cast<size_t>(y) * surface->pitch);
    for (int x = 0; x < width; ++x) row[x] = rgba[static_cast<size_t>(y) * width + x];
  }
  SDL_UnlockSurface(surface);
  std::string png = EncodePng(surface);
  SDL_FreeSurface(surface);
  return png;
}

}  // namespace app
