#pragma once
// Deterministic text measuring for headless runs: every code point advances
// half the font size, wide (CJK, kana, hangul, full-width) ones the whole
// font size; a line is fontSize * lineSpacing high. Lines wrap at spaces and
// around wide characters, and a word wider than the line is cut.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextMetrics {
 public:
  // Invalid UTF-8 bytes read as U+FFFD, one per byte.
  static std::u32string Decode(std::string_view utf8);
  static std::string Encode(std::u32string_view text);
  static size_t CodePointCount(std::string_view utf8);
  // The first `count` code points.
  static std::string Prefix(std::string_view utf8, size_t count);
  static bool IsWide(char32_t c);
  static float Advance(char32_t c, float font_size) {
    return IsWide(c) ? font_size : font_size * 0.5f;
  }
  // Drops the rich-text tags (b, i, size, color, material); unknown or
  // broken tags stay as written.
  static std::string StripRichText(std::string_view text);

  struct Measure {
    std::vector<std::u32string> lines;
    float width = 0;   // widest line
    float height = 0;  // lines * line height
  };
  // `wrap_width` <= 0 wraps only at line breaks.
  static Measure Lay(std::string_view text, float font_size, float line_spacing, bool rich_text,
                     float wrap_width);
  static float LineWidth(std::u32string_view line, float font_size);
};

}  // namespace engine
