#pragma once
// Turns the pointer of engine::Input into pointer events on canvas elements,
// once a frame before the components' updates (EarlyUpdate): enter and exit,
// down, up, click, the start of a drag after a small move, drag and end of
// drag. Events go to the nearest object up the hierarchy that handles them.
//
// Phone touch is the default: hover exists only while the pointer is down,
// and lifting it exits everything. With touchInput off the pointer hovers
// as a mouse does.
#include <vector>

#include "engine/component.h"
#include "engine/event_data.h"

namespace engine {

class EventSystem : public Behaviour {
  ZK_COMPONENT(EventSystem, Behaviour)
 public:
  // The system that handles input: the first enabled one, unless set.
  static EventSystem* current();
  static void set_current(EventSystem* system);
  // Every enabled event system of the current runtime (the original's
  // m_EventSystems list).
  static std::vector<EventSystem*> all();

  int pixelDragThreshold = 10;
  bool touchInput = true;
  // Presses closer together than this count towards clickCount.
  double doubleClickTime = 0.3;

  // Every hit at the event's position over all raycasters, front to back.
  void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
  static std::vector<RaycastResult> RaycastAllAt(Vector2 screen);
  bool IsPointerOverGameObject() const;

  // The selected control (an input field being edited); a press elsewhere
  // or Return ends an edit.
  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* object);

  // The pointer's state, as handlers see it.
  PointerEventData& pointer() { return pointer_; }
  // One frame of input handling; the frame hook calls it on current().
  void Process();

  void OnEnable() override;
  void OnDisable() override;
  static void Bind(TypeBuilder<EventSystem>& b);

 private:
  void Press(GameObject* current);
  void Release(GameObject* current);
  void Drag();
  void EnterExit(GameObject* target);

  PointerEventData pointer_;
  Ref<GameObject> selected_;
  bool seen_pointer_ = false;
};

}  // namespace engine
