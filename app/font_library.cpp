/*
 * Opens SDL_ttf fonts on demand and caches them in two maps: system fonts by pixel size, and fonts
 * with their own outline data by font address and size. The system file is looked up on the first
 * request that needs it and kept until SetFile resets the choice. A font whose own outlines are
 * absent or do not open falls back to the system font. The library owns the fonts it returns, so
 * callers must not close them or keep them past Clear or SetFile.
 */
#include "app/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/sdl_context.h"
#include "engine/debug.h"
#include "engine/font.h"

namespace app {

const std::vector<std::string>& FontLibrary::FallbackFiles() {
  static const std::vector<std::string> files = {
      "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
      "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
      "/usr/share/fonts/truetype/arphic/uming.ttc",
      // Latin only, but better than no text at all.
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
  };
  return files;
}

std::string FontLibrary::Locate(const std::string& preferred) {
  return Locate(preferred, FallbackFiles());
}

std::string FontLibrary::Locate(const std::string& preferred,
                                const std::vector<std::string>& search) {
  std::error_code ec;
  // The error_code overload makes a path that cannot be examined count as unusable instead of
  // throwing.
  auto usable = [&](const std::string& f) {
    return !f.empty() && std::filesystem::is_regular_file(f, ec);
  };
  if (usable(preferred)) return preferred;
  if (const char* env = std::getenv("DETECTIVE_FONT"); env && usable(env)) return env;
  for (const auto& f : search)
    if (usable(f)) return f;
  return "";
}

FontLibrary& FontLibrary::Shared() {
  static FontLibrary library;
  return library;
}

void FontLibrary::SetFile(const std::string& preferred) {
  Clear();
  preferred_ = preferred;
  located_ = false;
}

TTF_Font* FontLibrary::Get(int size) {
  if (size < 1) size = 1;
  if (size > 512) size = 512;
  if (!located_) {
    // Set before the search, so a search that finds nothing is not repeated on each call.
    located_ = true;
    file_ = Locate(preferred_, search_);
    if (!preferred_.empty() && file_ != preferred_ && !file_.empty())
      engine::Debug::LogWarning("font " + preferred_ + " not found; using " + file_);
  }
  if (auto it = fonts_.find(size); it != fonts_.end()) return it->second;
  TTF_Font* font = nullptr;
  if (!file_.empty() && EnsureSdlDrawing()) font = TTF_OpenFont(file_.c_str(), size);
  if (!font) {
    // A failed open is not cached and is tried again on the next call, but only the first failure
    // is logged.
    if (!warned_) {
      warned_ = true;
      engine::Debug::LogWarning(file_.empty()
                                    ? std::string("no font found: texts are not drawn")
                                    : "cannot open the font " + file_ + ": texts are not drawn");
    }
    return nullptr;
  }
  fonts_[size] = font;
  return font;
}

TTF_Font* FontLibrary::Get(const std::shared_ptr<engine::Font>& font, int size) {
  if (!font || font->data.empty()) return Get(size);
  if (size < 1) size = 1;
  if (size > 512) size = 512;
  auto key = std::make_pair(font.get(), size);
  if (auto it = own_.find(key); it != own_.end()) {
    if (it->second.font == font) return it->second.ttf;
    TTF_CloseFont(it->second.ttf);  // another font at a freed one's address
    own_.erase(it);
  }
  // Refusal goes by name and covers all sizes: outlines that failed at 20 are not tried again at
  // 30.
  if (std::find(refused_.begin(), refused_.end(), font->name) != refused_.end()) return Get(size);
  TTF_Font* ttf = nullptr;
  if (EnsureSdlDrawing()) {
    SDL_RWops* rw = SDL_RWFromConstMem(font->data.data(), static_cast<int>(font->data.size()));
    if (rw) ttf = TTF_OpenFontRW(rw, 1, size);
  }
  if (!ttf) {
    refused_.push_back(font->name);
    engine::Debug::LogWarning("font " + font->name +
                              " does not open; its texts use the system font");
    return Get(size);
  }
  own_[key] = Own{font, ttf};
  return ttf;
}

void FontLibrary::Clear() {
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  fonts_.clear();
  // Closed while the entries still hold the outline bytes SDL_ttf reads from; clearing the map
  // then lets go of them.
  for (auto& [key, own] : own_) TTF_CloseFont(own.ttf);
  own_.clear();
}

FontLibrary::~FontLibrary() {
  // The shared library is destroyed at exit, possibly after SDL_ttf has shut down, when fonts can
  // no longer be closed.
  if (TTF_WasInit()) Clear();
}

}  // namespace app
