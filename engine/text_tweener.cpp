/*
 * Splits the end text into pieces once, at construction, and rebuilds the shown text from them for
 * each progress value. Startup captures the old text through the getter, and Render turns progress
 * into a character count, then passes the result to the setter. Start and end text go through the
 * same splitter, so their character positions line up.
 */
#include "engine/text_tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/tween_manager.h"

namespace engine {

std::vector<std::string> SplitCodePoints(const std::string& text) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A stray
    // continuation byte such as 0x80 matches no case and stands alone.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text is taken byte by byte, so the reads below stay
    // inside it.
    if (i + n > text.size()) n = 1;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
        n = 1;
        break;
      }
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

TextTweener::TextTweener(Getter get, Setter set, std::string end, double duration, bool rich_text,
                         ScrambleMode scramble, uint32_t seed)
    : get_(std::move(get)),
      set_(std::move(set)),
      end_(std::move(end)),
      rich_(rich_text),
      scramble_(scramble),
      rng_((seed ? seed : TweenManager::Get().NextSeed()) | 1ull) {
  duration_ = duration < 0 ? 0 : duration;
  auto chars = SplitCodePoints(end_);
  for (size_t i = 0; i < chars.size(); ++i) {
    if (rich_ && chars[i] == "<") {
      size_t j = i;
      while (j < chars.size() && chars[j] != ">") ++j;
      // A "<" with no ">" after it is not a tag and counts as an ordinary character.
      if (j < chars.size()) {
        std::string tag;
        for (size_t k = i; k <= j; ++k) tag += chars[k];
        end_pieces_.push_back({tag, true});
        i = j;
        continue;
      }
    }
    end_pieces_.push_back({chars[i], false});
    ++end_chars_;
  }
}

void TextTweener::Startup() {
  start_chars_.clear();
  if (get_ && !TargetGone()) start_chars_ = SplitCodePoints(get_());
}

std::string TextTweener::TextAt(size_t visible) {
  std::string out;
  size_t shown = 0;
  for (auto& p : end_pieces_) {
    if (p.tag) {
      out += p.text;  // every tag stays, so the markup stays balanced
    } else if (shown < visible) {
      out += p.text;
      ++shown;
    }
  }
  visible = std::min(visible, end_chars_);
  if (scramble_ != ScrambleMode::None) {
    static const std::string kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static const std::string kLower = "abcdefghijklmnopqrstuvwxyz";
    static const std::string kDigits = "0123456789";
    const std::string all = kUpper + kLower + kDigits;
    const std::string& pool = scramble_ == ScrambleMode::Uppercase   ? kUpper
                              : scramble_ == ScrambleMode::Lowercase ? kLower
                              : scramble_ == ScrambleMode::Numerals  ? kDigits
                                                                     : all;
    for (size_t i = visible; i < end_chars_; ++i) {
      // The xorshift state must not be zero, or it would stay zero; the constructor sets its
      // lowest bit for that.
      rng_ ^= rng_ << 13;
      rng_ ^= rng_ >> 7;
      rng_ ^= rng_ << 17;
      out += pool[rng_ % pool.size()];
    }
  } else {
    // With start text "hello" and two characters written, "llo" follows them.
    for (size_t i = visible; i < start_chars_.size(); ++i) out += start_chars_[i];
  }
  return out;
}

void TextTweener::Render(double t) {
  if (!set_) return;
  t = std::clamp(t, 0.0, 1.0);
  // The small addend absorbs rounding: 0.29 * 100 comes out just below 29 and would floor to 28.
  auto visible = static_cast<size_t>(std::floor(t * static_cast<double>(end_chars_) + 1e-9));
  if (t >= 1) {
    set_(end_);
    return;
  }
  set_(TextAt(visible));
}

}  // namespace engine
