#include "app/font_library.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>

#include "app/sdl_context.h"
#include "engine/debug.h"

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
  std::error_code ec;
  auto usable = [&](const std::string& f) { return !f.empty() && std::filesystem::is_regular_file(f, ec); };
  if (usable(preferred)) return preferred;
  if (const char* env = std::getenv("DETECTIVE_FONT"); env && usable(env)) return env;
  for (const auto& f : FallbackFiles())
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
    located_ = true;
    if (!preferred_.empty() && Locate(preferred_) != preferred_)
      engine::Debug::LogWarning("font " + preferred_ + " not found; looking for a system font");
    file_ = Locate(preferred_);
  }
  if (auto it = fonts_.find(size); it != fonts_.end()) return it->second;
  TTF_Font* font = nullptr;
  if (!file_.empty() && EnsureSdlDrawing()) font = TTF_OpenFont(file_.c_str(), size);
  if (!font) {
    if (!warned_) {
      warned_ = true;
      engine::Debug::LogWarning(file_.empty() ? std::string("no font found: texts are not drawn")
                                              : "cannot open the font " + file_ + ": texts are not drawn");
    }
    return nullptr;
  }
  fonts_[size] = font;
  return font;
}

void FontLibrary::Clear() {
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  fonts_.clear();
}

FontLibrary::~FontLibrary() {
  if (TTF_WasInit()) Clear();
}

}  // namespace app
