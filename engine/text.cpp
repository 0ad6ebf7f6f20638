/*
 * Binds the text component's properties and answers size questions by running TextMetrics::Lay on
 * the current string. Results are not cached, so a changed field counts from the next call, and
 * each call costs a fresh layout. WrapWidth turns the overflow mode and the rect into Lay's wrap
 * width, and EffectiveFontSize chooses the size that Lines wraps at.
 */
#include "engine/text.h"

#include "engine/layout_fields.h"
#include "engine/text_metrics.h"

namespace engine {

ZK_REGISTER_COMPONENT(Text);

void Text::Bind(TypeBuilder<Text>& b) {
  b.Setter("text", &Text::set_text)
      .Setter("font", &Text::set_font)
      .Field("fontSize", &Text::fontSize)
      .Field("fontStyle", &Text::fontStyle)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("supportRichText", &Text::supportRichText)
      .Field("alignment", &Text::alignment)
      .Field("horizontalOverflow", &Text::horizontalOverflow)
      .Field("verticalOverflow", &Text::verticalOverflow)
      .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
      .Field("resizeTextMinSize", &Text::resizeTextMinSize)
      .Field("resizeTextMaxSize", &Text::resizeTextMaxSize);
}

// Lay takes 0 as "do not wrap", so a missing rect transform or a rect without positive width
// behaves like Overflow.
float Text::WrapWidth() const {
  if (horizontalOverflow == HorizontalWrapMode::Overflow) return 0;
  RectTransform* rt = rectTransform();
  float w = rt ? rt->rect().width : 0;
  return w > 0 ? w : 0;
}

float Text::preferredWidth() const {
  return TextMetrics::Lay(text_, static_cast<float>(fontSize), lineSpacing, supportRichText, 0)
      .width;
}

// Measures at `fontSize` even when best fit is on.
float Text::preferredHeight() const {
  return TextMetrics::Lay(text_, static_cast<float>(fontSize), lineSpacing, supportRichText,
                          WrapWidth())
      .height;
}

int Text::EffectiveFontSize() const {
  if (!resizeTextForBestFit) return fontSize;
  RectTransform* rt = rectTransform();
  if (!rt) return fontSize;
  const Rect& r = rt->rect();
  int lo = std::min(resizeTextMinSize, resizeTextMaxSize);
  // Goes down one size at a time, so the first fit is the largest. With 10 to 40 it tries 40 to 11
  // and falls back to 10 untested. If the minimum exceeds the maximum, the loop is skipped and the
  // maximum is returned.
  for (int size = resizeTextMaxSize; size > lo; --size) {
    auto m = TextMetrics::Lay(text_, static_cast<float>(size), lineSpacing, supportRichText,
                              WrapWidth());
    bool fits_width =
        horizontalOverflow == HorizontalWrapMode::Overflow || m.width <= r.width + 1e-3f;
    bool fits_height =
        verticalOverflow == VerticalWrapMode::Overflow || m.height <= r.height + 1e-3f;
    if (fits_width && fits_height) return size;
  }
  return lo;
}

std::vector<std::string> Text::Lines() const {
  auto m = TextMetrics::Lay(text_, static_cast<float>(EffectiveFontSize()), lineSpacing,
                            supportRichText, WrapWidth());
  std::vector<std::string> out;
  out.reserve(m.lines.size());
  for (auto& l : m.lines) out.push_back(TextMetrics::Encode(l));
  return out;
}

}  // namespace engine
