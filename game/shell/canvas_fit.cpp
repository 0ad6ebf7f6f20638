/*
 * Fits the canvas by width when the screen is narrower than the reference, and otherwise by height
 * with an enlarging scale.
 */
#include "game/shell/canvas_fit.h"

CanvasFit ComputeCanvasFit(int screenWidth, int screenHeight, engine::Vector2 reference) {
  CanvasFit fit;
  float w = static_cast<float>(screenWidth);
  // A height of zero or less becomes 1, which avoids dividing by zero.
  float h = static_cast<float>(screenHeight > 0 ? screenHeight : 1);
  fit.aspect = w / h;
  float ref = reference.x / reference.y;
  if (fit.aspect < ref) {
    // Narrower than the design: a pad.
    fit.matchWidthOrHeight = 0;
    fit.fullScreenScale = {1, 1, 1};
    fit.fullScreenSize = reference;
    fit.isPad = true;
  } else {
    fit.matchWidthOrHeight = 1;
    // At 2400 x 1080 this is 2400 / 1917, about 1.252, giving a size near 1422 x 801.
    float a = w / (h / 640.0f * 1136.0f);
    fit.fullScreenScale = {a, a, 1};
    fit.fullScreenSize = {1136.0f * a, 640.0f * a};
    fit.isShowAllImage = false;
  }
  if (fit.aspect > 1.8f) {
    fit.isShowAllImage = true;
    fit.uiClipMaskEnabled = false;
  } else {
    fit.uiClipMaskEnabled = true;
  }
  return fit;
}
