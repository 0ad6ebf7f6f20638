#pragma once
// Clips what lies below an object to its rect: drawn parts outside are cut
// and pointer hits outside do not reach the elements below.
#include "engine/ui_behaviour.h"

namespace engine {

class RectMask2D : public UIBehaviour {
  ZK_COMPONENT(RectMask2D, UIBehaviour)
 public:
  // The clip rectangle in world (screen) space.
  Rect ClipRect() const;
  bool IsRaycastLocationValid(Vector2 world_point) const;

  void OnAttached() override;
};

}  // namespace engine
