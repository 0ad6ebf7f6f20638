/*
 * Turns box colliders into axis-aligned world boxes and compares those for overlap. Enabling a
 * collider hands it to the TriggerSystem. OverlapsWith needs only WorldBounds from each side, so
 * rotated boxes can count as overlapping before their true edges meet.
 */
#include "engine/collider_2d.h"

#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/trigger_system.h"

namespace engine {

ZK_REGISTER_COMPONENT(Collider2D);
ZK_REGISTER_COMPONENT(BoxCollider2D);

void Collider2D::Bind(TypeBuilder<Collider2D>& b) {
  b.Field("isTrigger", &Collider2D::isTrigger).Field("offset", &Collider2D::offset);
}

void BoxCollider2D::Bind(TypeBuilder<BoxCollider2D>& b) {
  b.Field("size", &BoxCollider2D::size);
}

void Collider2D::OnEnable() {
  TriggerSystem::Current().Add(this);
}

bool Collider2D::OverlapsWith(const Collider2D& other) const {
  return WorldBounds().Overlaps(other.WorldBounds());
}

Rect BoxCollider2D::WorldBounds() const {
  Transform* t = gameObject() ? gameObject()->transform() : nullptr;
  if (!t) return Rect(offset.x - size.x / 2, offset.y - size.y / 2, size.x, size.y);
  Rect local;
  RectTransform* rt = t->AsRect();
  // One zero side is enough to drop size altogether and take the whole rect, moved by offset.
  if ((size.x == 0 || size.y == 0) && rt) {
    const Rect& r = rt->rect();
    local = Rect(r.x + offset.x, r.y + offset.y, r.width, r.height);
  } else {
    local = Rect(offset.x - size.x / 2, offset.y - size.y / 2, size.x, size.y);
  }
  const Matrix2D& m = t->localToWorldMatrix();
  Vector2 corners[4] = {m.MultiplyPoint(local.min()), m.MultiplyPoint({local.xMin(), local.yMax()}),
                        m.MultiplyPoint(local.max()),
                        m.MultiplyPoint({local.xMax(), local.yMin()})};
  // All four corners are needed because rotation can make any of them the extreme: a 2x2 box
  // turned 45 degrees spans about 2.83 on each axis.
  Vector2 lo = corners[0], hi = corners[0];
  for (auto& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return Rect::MinMax(lo, hi);
}

}  // namespace engine
