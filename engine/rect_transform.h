#pragma once
// The placement of a canvas element: a rectangle anchored to its parent's
// rectangle, as the original's rect transform.
//
//   size  = parent size * (anchorMax - anchorMin) + sizeDelta
//   rect  = (-pivot * size, size) in local space
//   local position = parent rect min + parent size * lerp(anchorMin, anchorMax, pivot)
//                    + anchoredPosition
#include <array>

#include "engine/object.h"
#include "engine/transform.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask2D;

class RectTransform : public Transform {
  ZK_COMPONENT(RectTransform, Transform)
 public:
  enum class Axis { Horizontal, Vertical };

  static RectTransform* Of(const GameObject* object);
  // The object's rect transform, added when it has no placement yet.
  static RectTransform* Require(GameObject& object);

  Vector2 anchorMin() const { return anchor_min_; }
  Vector2 anchorMax() const { return anchor_max_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const { return anchored_; }
  Vector3 anchoredPosition3D() const { return {anchored_.x, anchored_.y, local_position_.z}; }
  Vector2 sizeDelta() const { return size_delta_; }
  void set_anchorMin(Vector2 v);
  void set_anchorMax(Vector2 v);
  void set_pivot(Vector2 v);
  void set_anchoredPosition(Vector2 v);
  void set_sizeDelta(Vector2 v);
  // Corner offsets from the anchors (lower-left, upper-right).
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void set_offsetMin(Vector2 v);
  void set_offsetMax(Vector2 v);
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in local space, and its corners: lower-left, upper-left,
  // upper-right, lower-right.
  const Rect& rect() const;
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;
  // The world-space bounds of the corners.
  Rect WorldRect() const;
  // True when the world point lies inside the rectangle.
  bool ContainsWorldPoint(Vector2 world) const;

  Vector3 localPosition() const override;
  void set_localPosition(Vector3 p) override;
  RectTransform* AsRect() override { return this; }
  void OnAttached() override;

  // Canvas parts on the same object, kept here for quick hit tests.
  Graphic* graphic() const { return graphic_.get(); }
  CanvasGroup* canvasGroup() const { return group_.get(); }
  RectMask2D* rectMask() const { return mask_.get(); }
  Canvas* canvas() const { return canvas_.get(); }
  void AttachGraphic(Graphic* g);
  void AttachGroup(CanvasGroup* g);
  void AttachMask(RectMask2D* m);
  void AttachCanvas(Canvas* c);

 protected:
  void Refresh() const override;

 private:
  Vector2 anchor_min_{0.5f, 0.5f};
  Vector2 anchor_max_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchored_;
  Vector2 size_delta_{100, 100};

  mutable Rect rect_;
  mutable Vector2 local_xy_;

  Ref<Graphic> graphic_;
  Ref<CanvasGroup> group_;
  Ref<RectMask2D> mask_;
  Ref<Canvas> canvas_;
};

}  // namespace engine
