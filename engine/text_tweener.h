#pragma once
// The typewriter: writes the end text one character (Unicode code point) at
// a time over the duration, replacing the start text from its beginning.
// With rich text, markup tags are kept whole and do not count as characters;
// with scrambling, the characters still to come show as random ones.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/tween.h"

namespace engine {

enum class ScrambleMode { None, All, Uppercase, Lowercase, Numerals };

class TextTweener final : public Tweener {
 public:
  using Getter = std::function<std::string()>;
  using Setter = std::function<void(const std::string&)>;

  TextTweener(Getter get, Setter set, std::string end, double duration, bool rich_text = true,
              ScrambleMode scramble = ScrambleMode::None, uint32_t seed = 0);

  // The text shown with `visible` characters of the end text written.
  std::string TextAt(size_t visible);
  size_t length() const { return end_chars_; }

 protected:
  void Startup() override;
  void Render(double t) override;

 private:
  struct Piece {
    std::string text;
    bool tag;  // markup, shown whole, not counted
  };
  Getter get_;
  Setter set_;
  std::string end_;
  bool rich_;
  ScrambleMode scramble_;
  uint64_t rng_;
  std::vector<Piece> end_pieces_;
  size_t end_chars_ = 0;
  std::vector<std::string> start_chars_;
};

// Splits UTF-8 text into code points (an invalid byte counts as one).
std::vector<std::string> SplitCodePoints(const std::string& text);

}  // namespace engine
