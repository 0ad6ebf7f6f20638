#pragma once
// The trigger area on a target's head in a shooting game: it remembers which
// of the two crosshair lines ("ImageH", "ImageV") cross it now. A shot hits
// when both do. Colliders of other names change nothing.
#include "engine/component.h"

class M4HeadImageCollider : public engine::Behaviour {
  ZK_COMPONENT(M4HeadImageCollider, engine::Behaviour)
 public:
  static void Bind(engine::TypeBuilder<M4HeadImageCollider>&) {}

  bool IsImageHCollider = false;
  bool IsImageVCollider = false;

  bool IsShotOk() const { return IsImageHCollider && IsImageVCollider; }
  void Clear();

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  void Mark(engine::Collider2D& other, bool crossing);
};
