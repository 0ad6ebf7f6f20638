#pragma once
// A text drawn in its rect. Preferred sizes come from the deterministic
// metric of TextMetrics, so layouts that size themselves to their text give
// the same numbers on every machine.
#include <memory>
#include <string>

#include "engine/font.h"
#include "engine/graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
  ZK_COMPONENT(Text, Graphic)
 public:
  const std::string& text() const { return text_; }
  void set_text(std::string t) { text_ = std::move(t); }

  const std::shared_ptr<Font>& font() const { return font_; }
  void set_font(std::shared_ptr<Font> f) { font_ = std::move(f); }
  std::string fontName() const { return font_ ? font_->name : ""; }

  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1;
  bool supportRichText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  // Width of the widest line, wrapping only at line breaks.
  float preferredWidth() const;
  // Height with lines wrapped inside the rect's width (when wrapping).
  float preferredHeight() const;
  // The size drawn: fontSize, or with best fit the largest size from
  // resizeTextMinSize to resizeTextMaxSize whose wrapped text fits the rect.
  int EffectiveFontSize() const;
  // The wrapped lines at the drawn size.
  std::vector<std::string> Lines() const;

  static void Bind(TypeBuilder<Text>& b);

 private:
  float WrapWidth() const;

  std::string text_;
  std::shared_ptr<Font> font_;
};

}  // namespace engine
