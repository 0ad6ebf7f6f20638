/*
 * Computes how many screen pixels one canvas unit covers, from either a constant or the screen's
 * ratio to the reference resolution. The setters of values that enter this result call
 * Transform::Touch() after storing. referencePixelsPerUnit plays no part in it and is bound as a
 * plain field.
 */
#include "engine/canvas_scaler.h"

#include <cmath>

#include "engine/layout_fields.h"
#include "engine/transform.h"

namespace engine {

ZK_REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::Bind(TypeBuilder<CanvasScaler>& b) {
  b.Setter("uiScaleMode", &CanvasScaler::set_uiScaleMode)
      .Setter("referenceResolution", &CanvasScaler::set_referenceResolution)
      .Setter("screenMatchMode", &CanvasScaler::set_screenMatchMode)
      .Setter("matchWidthOrHeight", &CanvasScaler::set_matchWidthOrHeight)
      .Setter("scaleFactor", &CanvasScaler::set_scaleFactor)
      .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

void CanvasScaler::set_uiScaleMode(ScaleMode m) {
  mode_ = m;
  Transform::Touch();
}
void CanvasScaler::set_referenceResolution(Vector2 r) {
  reference_ = r;
  Transform::Touch();
}
void CanvasScaler::set_screenMatchMode(ScreenMatchMode m) {
  match_mode_ = m;
  Transform::Touch();
}
void CanvasScaler::set_matchWidthOrHeight(float m) {
  match_ = Clamp01(m);
  Transform::Touch();
}
void CanvasScaler::set_scaleFactor(float s) {
  constant_scale_ = s;
  Transform::Touch();
}

float CanvasScaler::ComputeScaleFactor(int screen_width, int screen_height) const {
  // ConstantPhysicalSize takes this path too; a factor that is not positive is replaced by 1.
  if (mode_ != ScaleMode::ScaleWithScreenSize) return constant_scale_ > 0 ? constant_scale_ : 1;
  // Also keeps log2 below from seeing a zero or negative ratio.
  if (screen_width <= 0 || screen_height <= 0 || reference_.x <= 0 || reference_.y <= 0) return 1;
  float w = static_cast<float>(screen_width) / reference_.x;
  float h = static_cast<float>(screen_height) / reference_.y;
  switch (match_mode_) {
    case ScreenMatchMode::Expand:
      return std::min(w, h);
    case ScreenMatchMode::Shrink:
      return std::max(w, h);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
      // Blending logarithms gives a geometric mean: ratios 2 and 0.5 at match 0.5 yield 1, where a
      // plain average would be 1.25.
      float log_w = std::log2(w), log_h = std::log2(h);
      return std::pow(2.0f, log_w + (log_h - log_w) * match_);
    }
  }
}

}  // namespace engine
