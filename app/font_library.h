#pragma once
// The font texts are drawn with: found once at run time (a setting, then a
// list of system fonts that cover Chinese and Japanese), opened per pixel
// size on demand. Without any font, texts are not drawn and one warning says
// so.
#include <map>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace app {

class FontLibrary {
 public:
  // The fonts tried when no file is set, best first.
  static const std::vector<std::string>& FallbackFiles();
  // The first of `preferred` (when not empty), $DETECTIVE_FONT, then the
  // fallback files that exists; empty when none does.
  static std::string Locate(const std::string& preferred);

  // Uses the process's shared library; call SetFile before the first Get.
  static FontLibrary& Shared();
  void SetFile(const std::string& preferred);
  const std::string& file() const { return file_; }

  // The font at `size` pixels, or nullptr without a font.
  TTF_Font* Get(int size);
  void Clear();
  ~FontLibrary();

 private:
  bool located_ = false;
  bool warned_ = false;
  std::string preferred_;
  std::string file_;
  std::map<int, TTF_Font*> fonts_;
};

}  // namespace app
