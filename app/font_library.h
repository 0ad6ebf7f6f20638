#pragma once
// The font texts are drawn with: found once at run time (a setting, then a
// list of system fonts that cover Chinese and Japanese), opened per pixel
// size on demand. Without any font, texts are not drawn and one warning says
// so.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
struct Font;
}

typedef struct _TTF_Font TTF_Font;

namespace app {

class FontLibrary {
 public:
  // The fonts tried when no file is set, best first.
  static const std::vector<std::string>& FallbackFiles();
  // The first of `preferred` (when not empty), $DETECTIVE_FONT, then the
  // fallback files that exists; empty when none does.
  static std::string Locate(const std::string& preferred);
  static std::string Locate(const std::string& preferred, const std::vector<std::string>& search);

  FontLibrary() : search_(FallbackFiles()) {}
  // Looks only through `search` for its system font.
  explicit FontLibrary(std::vector<std::string> search) : search_(std::move(search)) {}

  // Uses the process's shared library; call SetFile before the first Get.
  static FontLibrary& Shared();
  void SetFile(const std::string& preferred);
  const std::string& file() const { return file_; }

  // The font at `size` pixels, or nullptr without a font.
  TTF_Font* Get(int size);
  // The text's own font when a bundle gave its outlines, else the shared one.
  TTF_Font* Get(const std::shared_ptr<engine::Font>& font, int size);
  void Clear();
  ~FontLibrary();

 private:
  bool located_ = false;
  bool warned_ = false;
  std::vector<std::string> search_;
  std::string preferred_;
  std::string file_;
  std::map<int, TTF_Font*> fonts_;
  struct Own {
    std::shared_ptr<engine::Font> font;  // keeps the outline bytes alive
    TTF_Font* ttf = nullptr;
  };
  std::map<std::pair<const engine::Font*, int>, Own> own_;
  std::vector<std::string> refused_;  // fonts whose outlines did not open
};

}  // namespace app
