#pragma once
// Fits the canvas to the screen when it starts: width-matched on screens
// narrower than the design, height-matched (with the full-screen scale and
// size) on wider ones, and tells pads from phones by their aspect.
#include "engine/component.h"
#include "engine/vector_math.h"

class ScreenAdaptCtrl : public engine::Behaviour {
  ZK_COMPONENT(ScreenAdaptCtrl, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<ScreenAdaptCtrl>& b);

  static inline bool IsPad = false;
  static inline float ScreenAspect = 0;
  static inline engine::Vector3 FullScreenScale{1, 1, 1};
  static inline engine::Vector3 FullScreenSize{};
  static bool IsNotch() { return ScreenAspect <= 0.5f; }

  void Start() override;
  // The fit for the screen now, on this object's canvas scaler.
  void Adapt();
};
