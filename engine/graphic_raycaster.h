#pragma once
// Hit tests of one canvas: every graphic under a screen point that catches
// hits, front to back. A graphic catches hits when it is enabled in an active
// hierarchy with raycastTarget set, no canvas group at or above it blocks
// them and no rect mask above it clips the point away. Later siblings draw
// over earlier ones; a nested canvas with its own sorting sorts on its own.
#include <vector>

#include "engine/component.h"
#include "engine/event_data.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public Behaviour {
  ZK_COMPONENT(GraphicRaycaster, Behaviour)
 public:
  // Appends the hits at `screen` in front-to-back order.
  void Raycast(Vector2 screen, std::vector<RaycastResult>& results);
  void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    Raycast(data.position, results);
  }
  Canvas* canvas() const;

  // The enabled raycasters of the current runtime, in the order they woke.
  static std::vector<GraphicRaycaster*> All();

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct WalkState {
    bool blocked = false;
    bool clipped = false;
    int sorting_order = 0;
  };
  void Walk(GameObject& object, WalkState state, Vector2 point,
            std::vector<RaycastResult>& results);
  int depth_ = 0;
};

}  // namespace engine
