#pragma once
// Base of the canvas components: they live on objects with a rect transform
// (one is added when the object has none).
#include "engine/component.h"
#include "engine/rect_transform.h"

namespace engine {

class UIBehaviour : public Behaviour {
  ZK_COMPONENT(UIBehaviour, Behaviour)
 public:
  RectTransform* rectTransform() const { return RectTransform::Of(gameObject()); }
  void OnAttached() override;
};

}  // namespace engine
