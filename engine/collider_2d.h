#pragma once
// 2D areas on canvas objects. When two of them begin or stop overlapping and
// at least one is a trigger, every component of both objects hears
// OnTriggerEnter2D / OnTriggerExit2D with the other collider; this is
// checked once a frame after the movement (LateUpdate phase).
#include "engine/component.h"
#include "engine/vector_math.h"

namespace engine {

class Collider2D : public Behaviour {
  ZK_COMPONENT(Collider2D, Behaviour)
 public:
  bool isTrigger = false;
  Vector2 offset;

  // The area in world (screen) space, as an axis-aligned box.
  virtual Rect WorldBounds() const = 0;
  bool OverlapsWith(const Collider2D& other) const;

  void OnEnable() override;
  static void Bind(TypeBuilder<Collider2D>& b);
};

// A box in the object's local space, centred on `offset`; a zero size takes
// the object's rect (offset from the rect's centre).
class BoxCollider2D : public Collider2D {
  ZK_COMPONENT(BoxCollider2D, Collider2D)
 public:
  Vector2 size;

  Rect WorldBounds() const override;
  static void Bind(TypeBuilder<BoxCollider2D>& b);
};

}  // namespace engine
