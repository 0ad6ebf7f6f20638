#pragma once
// Conversions between screen points and rect spaces. Canvases cover the
// screen, so world space is screen pixels and no camera is involved.
#include "engine/rect_transform.h"

namespace engine {

class RectTransformUtility {
 public:
  // The screen point in the rect's local space; false when the rect's map
  // cannot be inverted.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                 Vector2& local);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                 Vector3& world);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen);
  static Vector2 WorldToScreenPoint(Vector3 world) { return world.xy(); }
  // The local point of `rect` as a screen point.
  static Vector2 LocalPointToScreenPoint(const RectTransform* rect, Vector2 local);
};

}  // namespace engine
