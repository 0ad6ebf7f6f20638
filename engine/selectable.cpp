/*
 * Tracks whether a pointer is over or pressing a control and selects the control's object when a
 * press is accepted. Interactability is checked at the press only; release, enter and exit are
 * recorded regardless.
 */
#include "engine/selectable.h"

#include "engine/canvas_group.h"
#include "engine/event_system.h"
#include "engine/layout_fields.h"

namespace engine {

ZK_REGISTER_COMPONENT(Selectable);

void Selectable::Bind(TypeBuilder<Selectable>& b) {
  b.Setter("interactable", &Selectable::set_interactable)
      .Field("targetGraphic", &Selectable::targetGraphic);
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
  pointer_down_ = true;
  if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}
void Selectable::Awake() {
  // Fills in only a missing graphic, so one that was already assigned is kept.
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pointer_down_ = false;
}
void Selectable::OnPointerEnter(PointerEventData&) {
  pointer_inside_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
  pointer_inside_ = false;
}
// Clears both flags, so a control enabled again does not start out pressed or hovered.
void Selectable::OnDisable() {
  pointer_down_ = false;
  pointer_inside_ = false;
}

}  // namespace engine
