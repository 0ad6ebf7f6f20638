#pragma once
// Fades, blocks or disables everything below an object at once.
#include "engine/ui_behaviour.h"

namespace engine {

class CanvasGroup : public UIBehaviour {
  ZK_COMPONENT(CanvasGroup, UIBehaviour)
 public:
  float alpha = 1;
  // False: nothing at or below this object catches pointer hits.
  bool blocksRaycasts = true;
  // False: buttons and fields below do not react.
  bool interactable = true;
  // The groups above stop mattering from here down.
  bool ignoreParentGroups = false;

  // Whether the groups at and above the object let pointer hits and
  // interaction through.
  static bool AllowsRaycasts(const GameObject* object);
  static bool AllowsInteraction(const GameObject* object);

  void OnAttached() override;
  static void Bind(TypeBuilder<CanvasGroup>& b);
};

}  // namespace engine
