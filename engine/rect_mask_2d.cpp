/*
 * Registers the mask with its object's rect transform and answers clip and hit queries from that
 * rect's current world placement.
 */
#include "engine/rect_mask_2d.h"

namespace engine {

ZK_REGISTER_COMPONENT(RectMask2D);

void RectMask2D::OnAttached() {
  UIBehaviour::OnAttached();
  if (RectTransform* rt = rectTransform()) rt->AttachMask(this);
}

Rect RectMask2D::ClipRect() const {
  RectTransform* rt = rectTransform();
  return rt ? rt->WorldRect() : Rect();
}

bool RectMask2D::IsRaycastLocationValid(Vector2 world_point) const {
  // A disabled mask blocks nothing.
  if (!isActiveAndEnabled()) return true;
  RectTransform* rt = rectTransform();
  return !rt || rt->ContainsWorldPoint(world_point);
}

}  // namespace engine
