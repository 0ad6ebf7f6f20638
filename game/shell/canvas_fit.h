#pragma once
// How the canvas is fitted to a screen shape (design resolution 1136 x 640).
#include "engine/vector_math.h"

struct CanvasFit {
  float aspect = 1;
  float matchWidthOrHeight = 1;  // 0 matches width, 1 height
  engine::Vector3 fullScreenScale{1, 1, 1};
  engine::Vector2 fullScreenSize{1136, 640};
  bool isPad = false;
  bool isShowAllImage = false;
  bool uiClipMaskEnabled = true;
};

CanvasFit ComputeCanvasFit(int screenWidth, int screenHeight,
                           engine::Vector2 reference = {1136, 640});
