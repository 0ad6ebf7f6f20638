/*
 * Gives taps and calls from code one path: OnPointerClick lets only the left button through to
 * Press, which checks the state and runs the listeners.
 */
#include "engine/button.h"

#include "engine/layout_fields.h"

namespace engine {

ZK_REGISTER_COMPONENT(Button);

void Button::Bind(TypeBuilder<Button>& b) {
  b.Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine
