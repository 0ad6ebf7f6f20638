#pragma once
// Base of the controls a pointer works (buttons, input fields): whether the
// control reacts, and whether the pointer is over it or pressing it.
#include "engine/event_handlers.h"
#include "engine/graphic.h"
#include "engine/ui_behaviour.h"

namespace engine {

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  ZK_COMPONENT(Selectable, UIBehaviour)
 public:
  bool interactable() const { return interactable_; }
  void set_interactable(bool value) { interactable_ = value; }
  // Interactable itself and no canvas group above says otherwise.
  bool IsInteractable() const;

  // The graphic that shows the control's state; its own by default.
  Ref<Graphic> targetGraphic;

  bool isPointerInside() const { return pointer_inside_; }
  bool isPointerDown() const { return pointer_down_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void Awake() override;
  void OnDisable() override;
  // The event system's selection moved away from this object.
  virtual void OnDeselect() {}

  static void Bind(TypeBuilder<Selectable>& b);

 private:
  bool interactable_ = true;
  bool pointer_inside_ = false;
  bool pointer_down_ = false;
};

}  // namespace engine
