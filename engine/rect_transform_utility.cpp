/*
 * Answers screen-point questions by handing the point to the rect's own world-space methods. With
 * a null rect the bool methods return false, and LocalPointToScreenPoint returns its input
 * unchanged.
 */
#include "engine/rect_transform_utility.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              Vector2 screen, Vector2& local) {
  return rect && rect->WorldToLocal(screen, local);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              Vector2 screen, Vector3& world) {
  if (!rect) return false;
  // x and y pass through as they are; just the depth comes from the rect.
  world = {screen.x, screen.y, rect->position().z};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen) {
  return rect && rect->ContainsWorldPoint(screen);
}

Vector2 RectTransformUtility::LocalPointToScreenPoint(const RectTransform* rect, Vector2 local) {
  if (!rect) return local;
  return rect->localToWorldMatrix().MultiplyPoint(local);
}

}  // namespace engine
