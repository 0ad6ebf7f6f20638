#pragma once
// Scales a root canvas to the screen: with ScaleWithScreenSize the canvas
// keeps its reference resolution along the matched axis (0 = width,
// 1 = height, blended logarithmically in between).
#include "engine/component.h"
#include "engine/vector_math.h"

namespace engine {

class CanvasScaler : public Behaviour {
  ZK_COMPONENT(CanvasScaler, Behaviour)
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode() const { return mode_; }
  void set_uiScaleMode(ScaleMode m);
  Vector2 referenceResolution() const { return reference_; }
  void set_referenceResolution(Vector2 r);
  ScreenMatchMode screenMatchMode() const { return match_mode_; }
  void set_screenMatchMode(ScreenMatchMode m);
  float matchWidthOrHeight() const { return match_; }
  void set_matchWidthOrHeight(float m);
  // The fixed factor of ConstantPixelSize.
  float scaleFactor() const { return constant_scale_; }
  void set_scaleFactor(float s);
  float referencePixelsPerUnit = 100;

  float ComputeScaleFactor(int screen_width, int screen_height) const;

  static void Bind(TypeBuilder<CanvasScaler>& b);

 private:
  ScaleMode mode_ = ScaleMode::ConstantPixelSize;
  Vector2 reference_{800, 600};
  ScreenMatchMode match_mode_ = ScreenMatchMode::MatchWidthOrHeight;
  float match_ = 0;
  float constant_scale_ = 1;
};

}  // namespace engine
