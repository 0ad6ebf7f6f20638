#pragma once
// A control that runs its click listeners when tapped while interactable.
#include "engine/selectable.h"
#include "engine/unity_event.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  ZK_COMPONENT(Button, Selectable)
 public:
  UnityEvent<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  // A click by code, under the same conditions as a tap.
  void Press();

  static void Bind(TypeBuilder<Button>& b);
};

}  // namespace engine
