/*
 * Derives a rectangle, a local position and a world matrix from anchors, pivot, size delta and
 * anchored position. Setters store their input and call Touch; rect() and localPosition() call
 * EnsureFresh before they read the cache that Refresh fills. Refresh asks the parent for its rect
 * and matrix first, so a child is computed from current parent values. Corners, bounds and hit
 * tests all build on these cached results.
 */
#include "engine/rect_transform.h"

#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/graphic.h"
#include "engine/rect_mask_2d.h"
#include "engine/rect_size_watcher.h"

namespace engine {

ZK_REGISTER_COMPONENT(RectTransform);

RectTransform* RectTransform::Of(const GameObject* object) {
  Transform* t = Transform::Of(object);
  return t ? t->AsRect() : nullptr;
}

RectTransform* RectTransform::Require(GameObject& object) {
  if (Transform* t = object.transform()) return t->AsRect();
  return object.AddComponent<RectTransform>();
}

void RectTransform::OnAttached() {
  Transform::OnAttached();
  // The object may already be placed by another transform; only the one it uses is watched.
  if (gameObject()->transform() == this) RectSizeWatcher::Current().Watch(this);
}

void RectTransform::AttachGraphic(Graphic* g) {
  graphic_ = g;
}
void RectTransform::AttachGroup(CanvasGroup* g) {
  group_ = g;
}
void RectTransform::AttachMask(RectMask2D* m) {
  mask_ = m;
}
void RectTransform::AttachCanvas(Canvas* c) {
  canvas_ = c;
  Touch();
}

void RectTransform::set_anchorMin(Vector2 v) {
  anchor_min_ = v;
  Touch();
}
void RectTransform::set_anchorMax(Vector2 v) {
  anchor_max_ = v;
  Touch();
}
void RectTransform::set_pivot(Vector2 v) {
  pivot_ = v;
  Touch();
}
void RectTransform::set_anchoredPosition(Vector2 v) {
  anchored_ = v;
  Touch();
}
void RectTransform::set_sizeDelta(Vector2 v) {
  size_delta_ = v;
  Touch();
}

Vector2 RectTransform::offsetMin() const {
  return anchored_ - Vector2::Scale(size_delta_, pivot_);
}
Vector2 RectTransform::offsetMax() const {
  return anchored_ + Vector2::Scale(size_delta_, Vector2::one() - pivot_);
}

void RectTransform::set_offsetMin(Vector2 v) {
  Vector2 change = v - offsetMin();
  // Moves the lower-left corner and leaves the upper-right in place. With size 100, pivot 0.5 and
  // a change of 10, the size becomes 90 and the anchored position moves by 5, so offsetMax stays
  // at 50.
  size_delta_ -= change;
  anchored_ += Vector2::Scale(change, Vector2::one() - pivot_);
  Touch();
}

void RectTransform::set_offsetMax(Vector2 v) {
  Vector2 change = v - offsetMax();
  size_delta_ += change;
  anchored_ += Vector2::Scale(change, pivot_);
  Touch();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Transform* p = parent();
  const RectTransform* pr = p ? const_cast<Transform*>(p)->AsRect() : nullptr;
  Vector2 parent_size = pr ? pr->rect().size() : Vector2::zero();
  // Solves the size formula for the delta: in a parent 800 wide with anchors 0 and 0.5, a wanted
  // width of 300 gives 300 - 400 = -100.
  if (axis == Axis::Horizontal)
    size_delta_.x = size - parent_size.x * (anchor_max_.x - anchor_min_.x);
  else
    size_delta_.y = size - parent_size.y * (anchor_max_.y - anchor_min_.y);
  Touch();
}

void RectTransform::Refresh() const {
  // A root canvas covers the screen, whatever lies above it.
  Vector2 driven_size;
  float driven_scale = 1;
  Canvas* c = canvas_.get();
  // A driving canvas overwrites the stored anchors, pivot, size, rotation and scale, so values set
  // earlier are lost here.
  if (c && c->DrivesRect(driven_size, driven_scale)) {
    auto* self = const_cast<RectTransform*>(this);
    self->anchor_min_ = self->anchor_max_ = Vector2::zero();
    self->pivot_ = {0.5f, 0.5f};
    self->size_delta_ = driven_size;
    self->rotation_z_ = 0;
    self->local_scale_ = {driven_scale, driven_scale, 1};
    Vector2 screen_centre = driven_size * (driven_scale * 0.5f);
    self->anchored_ = screen_centre;
    rect_ = Rect(-driven_size.x / 2, -driven_size.y / 2, driven_size.x, driven_size.y);
    local_xy_ = screen_centre;
    // The parent's matrix is left out on purpose: this rect is placed straight on the screen.
    world_ = LocalMatrix({local_xy_.x, local_xy_.y, local_position_.z});
    fresh_epoch_ = Epoch();
    return;
  }

  const Transform* p = parent();
  const RectTransform* pr = p ? const_cast<Transform*>(p)->AsRect() : nullptr;
  Rect parent_rect = pr ? pr->rect() : Rect();
  Vector2 size{parent_rect.width * (anchor_max_.x - anchor_min_.x) + size_delta_.x,
               parent_rect.height * (anchor_max_.y - anchor_min_.y) + size_delta_.y};
  // The pivot is the local origin: width 100 with pivot 0.25 spans -25 to 75.
  rect_ = Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
  Vector2 anchor_point = anchor_min_ + Vector2::Scale(anchor_max_ - anchor_min_, pivot_);
  local_xy_ = parent_rect.position() + Vector2::Scale(parent_rect.size(), anchor_point) + anchored_;
  Matrix2D local = LocalMatrix({local_xy_.x, local_xy_.y, local_position_.z});
  world_ = p ? p->localToWorldMatrix() * local : local;
  fresh_epoch_ = Epoch();
}

const Rect& RectTransform::rect() const {
  EnsureFresh();
  return rect_;
}

Vector3 RectTransform::localPosition() const {
  EnsureFresh();
  return {local_xy_.x, local_xy_.y, local_position_.z};
}

void RectTransform::set_localPosition(Vector3 p) {
  // local_xy_ must be current, since the move is stored as a difference added to the anchored
  // position.
  EnsureFresh();
  anchored_ += p.xy() - local_xy_;
  local_position_.z = p.z;
  Touch();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect& r = rect();
  return {Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()), Vector3(r.xMax(), r.yMax()),
          Vector3(r.xMax(), r.yMin())};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  const Matrix2D& m = localToWorldMatrix();
  for (auto& c : corners) {
    Vector2 w = m.MultiplyPoint(c.xy());
    c = {w.x, w.y, m.tz};
  }
  return corners;
}

// Axis-aligned, so a rotated rect gets larger bounds: a square of side 100 turned by 45 degrees is
// about 141 wide here.
Rect RectTransform::WorldRect() const {
  auto corners = GetWorldCorners();
  Vector2 lo = corners[0].xy(), hi = corners[0].xy();
  for (auto& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return Rect::MinMax(lo, hi);
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
  Vector2 local;
  // Tests in local space, so rotation is respected, unlike a test against WorldRect. A point that
  // cannot be mapped back counts as outside.
  return WorldToLocal(world, local) && rect().Contains(local);
}

}  // namespace engine
