/*
 * Measures and wraps text with fixed advances per code point instead of font data. Lay does the
 * main work: it strips tags if asked, decodes UTF-8, splits at newlines and wraps each paragraph
 * by the widths from Advance. Lines stay in UTF-32, so a cut cannot fall inside the bytes of a
 * code point; Encode turns them back into UTF-8.
 */
#include "engine/text_metrics.h"

#include <algorithm>
#include <array>

namespace engine {

std::u32string TextMetrics::Decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    }
    // The leading byte's high bits tell how many continuation bytes follow; -1 covers a stray
    // continuation byte or an impossible lead.
    int extra = (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes. C3 A9 gives
    // 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t cp = b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    // The smallest value each length may carry, indexed by `extra`. It rejects overlong forms such
    // as C0 80, which would decode to 0.
    static constexpr std::array<char32_t, 4> kMin = {0, 0x80, 0x800, 0x10000};
    if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);
      // Skips one byte, not the whole sequence, so a valid character right after a broken lead is
      // still found.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

std::string TextMetrics::Encode(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      // U+20AC takes this branch and becomes E2 82 AC.
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

size_t TextMetrics::CodePointCount(std::string_view utf8) {
  return Decode(utf8).size();
}

// Invalid bytes come back as an encoded U+FFFD, so even a text shorter than `count` may differ
// from the input.
std::string TextMetrics::Prefix(std::string_view utf8, size_t count) {
  std::u32string cps = Decode(utf8);
  if (cps.size() > count) cps.resize(count);
  return Encode(cps);
}

bool TextMetrics::IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

namespace {
// Length of a well-formed rich-text tag at `i`, or 0.
size_t TagLength(std::string_view s, size_t i) {
  if (s[i] != '<') return 0;
  size_t close = s.find('>', i);
  if (close == std::string_view::npos) return 0;
  std::string_view tag = s.substr(i + 1, close - i - 1);
  if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
  std::string_view name = tag.substr(0, tag.find('='));
  bool has_value = tag.find('=') != std::string_view::npos;
  // These two take no value, so "<b=1>" stays as text. A closing tag passes the same tests because
  // its slash was removed above.
  if (name == "b" || name == "i") return has_value ? 0 : close - i + 1;
  if (name == "size" || name == "color" || name == "material") return close - i + 1;
  return 0;
}
}  // namespace

// Can work on bytes before decoding, since '<' and '>' never occur inside a multi-byte UTF-8
// sequence. Tags are not paired: a lone "<b>" is dropped too.
std::string TextMetrics::StripRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    size_t tag = TagLength(text, i);
    if (tag) {
      i += tag;
    } else {
      out.push_back(text[i++]);
    }
  }
  return out;
}

float TextMetrics::LineWidth(std::u32string_view line, float font_size) {
  float w = 0;
  for (char32_t c : line) w += Advance(c, font_size);
  return w;
}

TextMetrics::Measure TextMetrics::Lay(std::string_view text, float font_size, float line_spacing,
                                      bool rich_text, float wrap_width) {
  Measure m;
  std::u32string all = Decode(rich_text ? StripRichText(text) : std::string(text));
  if (all.empty()) return m;
  const float eps = 1e-3f;
  std::u32string paragraph;
  // Adds at least one line per call, so a blank paragraph still takes up height.
  auto flush_paragraph = [&](const std::u32string& p) {
    if (wrap_width <= 0) {
      m.lines.push_back(p);
      return;
    }
    std::u32string line;
    float line_w = 0;
    size_t i = 0;
    while (i < p.size()) {
      // The next token: a space, one wide character, or a run of narrow ones.
      size_t j = i + 1;
      if (p[i] != U' ' && !IsWide(p[i]))
        while (j < p.size() && p[j] != U' ' && !IsWide(p[j])) ++j;
      std::u32string_view token(p.data() + i, j - i);
      float token_w = LineWidth(token, font_size);
      // At font size 10 and wrap width 20, "ab" and the space reach 15; "cd" would make 25, so "ab
      // " is closed and "cd" starts the next line. The tolerance absorbs float rounding in the
      // sums.
      if (line_w + token_w <= wrap_width + eps) {
        line.append(token);
        line_w += token_w;
      } else if (token == U" ") {
        m.lines.push_back(line);  // the space becomes the break
        line.clear();
        line_w = 0;
      } else {
        if (!line.empty()) {
          m.lines.push_back(line);
          line.clear();
          line_w = 0;
        }
        // A word wider than the line is cut where it overflows.
        for (char32_t c : token) {
          float cw = Advance(c, font_size);
          // The test for an empty line lets a character wider than the wrap width stand alone
          // instead of adding an empty line before it.
          if (line_w + cw > wrap_width + eps && !line.empty()) {
            m.lines.push_back(line);
            line.clear();
            line_w = 0;
          }
          line.push_back(c);
          line_w += cw;
        }
      }
      i = j;
    }
    m.lines.push_back(line);
  };
  for (char32_t c : all) {
    if (c == U'\n') {
      flush_paragraph(paragraph);
      // Dropping '\r' below makes "\r\n" count as one break.
      paragraph.clear();
    } else if (c != U'\r') {
      paragraph.push_back(c);
    }
  }
  // Flushes what follows the last newline, so "a\n" gives two lines, the second empty.
  flush_paragraph(paragraph);
  for (auto& line : m.lines) {
    // Trailing spaces are left out of the width but remain in the stored line.
    std::u32string_view v(line);
    while (!v.empty() && v.back() == U' ') v.remove_suffix(1);
    m.width = std::max(m.width, LineWidth(v, font_size));
  }
  m.height = static_cast<float>(m.lines.size()) * font_size * line_spacing;
  return m;
}

}  // namespace engine
