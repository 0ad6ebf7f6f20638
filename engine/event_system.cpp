/*
 * Turns one frame of mouse state into handler calls. Process raycasts at the pointer, takes the
 * front hit as the current object, then runs Press, Release, Drag and EnterExit as the buttons
 * require. These steps share pointer_, which remembers between frames what is pressed, dragged and
 * hovered. Enabled systems register themselves in a per-runtime list, and only the first active
 * one is processed each tick. Handlers can destroy objects, so the remembered ones are held as Ref
 * and read again after calls.
 */
#include "engine/event_system.h"

#include <algorithm>

#include "engine/execute_events.h"
#include "engine/graphic_raycaster.h"
#include "engine/input.h"
#include "engine/input_field.h"
#include "engine/layout_fields.h"
#include "engine/runtime_local.h"
#include "engine/selectable.h"

namespace engine {

ZK_REGISTER_COMPONENT(EventSystem);

void EventSystem::Bind(TypeBuilder<EventSystem>& b) {
  b.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold)
      .Field("touchInput", &EventSystem::touchInput);
}

namespace {
struct EventSystems {
  // Order matters: current() returns the first active entry.
  std::vector<Ref<EventSystem>> list;
  void Prune() {
    std::erase_if(list, [](const Ref<EventSystem>& r) { return !r; });
  }
  void Tick() {
    Prune();
    if (EventSystem* es = EventSystem::current()) es->Process();
  }
};
EventSystems& systems() {
  return RuntimeLocal<EventSystems>::Get(FramePhase::EarlyUpdate);
}
}  // namespace

EventSystem* EventSystem::current() {
  auto* s = RuntimeLocal<EventSystems>::Peek();
  if (!s) return nullptr;
  for (auto& r : s->list)
    if (EventSystem* es = r.get())
      if (es->isActiveAndEnabled()) return es;
  return nullptr;
}

// Moves the system to the front of the list and ignores null. A disabled system placed there is
// still passed over by current() until it is enabled.
void EventSystem::set_current(EventSystem* system) {
  if (!system) return;
  auto& l = systems().list;
  std::erase_if(l, [system](const Ref<EventSystem>& r) { return !r || r.get() == system; });
  l.insert(l.begin(), Ref<EventSystem>(system));
}

std::vector<EventSystem*> EventSystem::all() {
  std::vector<EventSystem*> out;
  if (auto* s = RuntimeLocal<EventSystems>::Peek())
    for (auto& r : s->list)
      if (EventSystem* es = r.get())
        if (es->isActiveAndEnabled()) out.push_back(es);
  return out;
}

void EventSystem::OnEnable() {
  auto& l = systems().list;
  // Removing the old entry first prevents duplicates. The system then joins at the end, so one
  // that was put in front by set_current loses that place when it is disabled and enabled again.
  std::erase_if(l, [this](const Ref<EventSystem>& r) { return !r || r.get() == this; });
  l.emplace_back(this);
}

void EventSystem::OnDisable() {
  if (auto* s = RuntimeLocal<EventSystems>::Peek())
    std::erase_if(s->list, [this](const Ref<EventSystem>& r) { return !r || r.get() == this; });
  // A press in progress ends without a click.
  EnterExit(nullptr);
  // With pointerPress and pointerDrag cleared, a later release finds nothing to click or to end
  // dragging. The handlers get exit calls here, but no up or end-drag call.
  pointer_.pointerPress = nullptr;
  pointer_.pointerDrag = nullptr;
  pointer_.dragging = false;
}

void EventSystem::RaycastAll(const PointerEventData& data,
                             std::vector<RaycastResult>& results) const {
  results = RaycastAllAt(data.position);
}

std::vector<RaycastResult> EventSystem::RaycastAllAt(Vector2 screen) {
  std::vector<RaycastResult> results;
  std::vector<GraphicRaycaster*> raycasters = GraphicRaycaster::All();
  struct Keyed {
    RaycastResult hit;
    int root_order;
  };
  std::vector<Keyed> keyed;
  std::vector<RaycastResult> one;
  for (GraphicRaycaster* r : raycasters) {
    one.clear();
    r->Raycast(screen, one);
    // Kept beside each hit for the sort, because RaycastResult has no field for it.
    int root_order = r->gameObject()->root()->GetSiblingIndex();
    for (auto& hit : one) keyed.push_back({hit, root_order});
  }
  // Canvas sorting first; for equal sorting the later root canvas is drawn
  // last, so it is in front.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.hit.sortingOrder != b.hit.sortingOrder) return a.hit.sortingOrder > b.hit.sortingOrder;
    if (a.hit.module != b.hit.module) return a.root_order > b.root_order;
    return a.hit.depth > b.hit.depth;
  });
  results.reserve(keyed.size());
  for (auto& k : keyed) results.push_back(k.hit);
  return results;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  GameObject* old = selected_.get();
  if (old == object) return;
  // Stored before the callbacks run, so OnDeselect already sees the new selection, and a nested
  // call with the same object returns at the check above. Only the old object is told; nothing is
  // called on the new one.
  selected_ = object;
  if (!old) return;
  for (auto* s : old->GetComponents<Selectable>()) Guarded("OnDeselect", [&] { s->OnDeselect(); });
}

bool EventSystem::IsPointerOverGameObject() const {
  return pointer_.pointerEnter.get() != nullptr;
}

void EventSystem::Process() {
  PointerEventData& d = pointer_;
  d.Reset();
  Vector2 pos = Input::mousePosition();
  // The first frame has no earlier position. Without this check, a pointer first seen at (300,
  // 200) would count as having moved there from the origin.
  d.delta = seen_pointer_ ? pos - d.position : Vector2();
  seen_pointer_ = true;
  d.position = pos;
  bool down = Input::GetMouseButtonDown(0);
  bool up = Input::GetMouseButtonUp(0);
  bool held = Input::GetMouseButton(0);

  std::vector<RaycastResult> hits;
  RaycastAll(d, hits);
  d.pointerCurrentRaycast = hits.empty() ? RaycastResult() : hits.front();
  GameObject* current = d.pointerCurrentRaycast.gameObject;

  if (Input::GetKeyDown(KeyCode::Return))
    if (GameObject* sel = selected_.get())
      if (auto* field = sel->GetComponent<InputField>()) field->DeactivateInputField();
  // Press comes before Release, so a tap that goes down and up within one frame still gives a
  // click.
  if (down) Press(current);
  if (up) Release(current);
  if (held && !up) {
    if (touchInput) EnterExit(current);
    Drag();
  }
  // Hover is updated after the press and release handling. In touch mode the exits therefore come
  // after the up and click calls, which still see the object as hovered.
  if (!touchInput)
    EnterExit(current);
  else if (up)
    EnterExit(nullptr);  // a lifted finger hovers nothing
}

void EventSystem::Press(GameObject* current) {
  PointerEventData& d = pointer_;
  d.eligibleForClick = true;
  // Process calls Drag later in this same frame if the button is held. A zero delta makes Drag
  // return at once, so the jump to the press point cannot start a drag.
  d.delta = Vector2();
  d.dragging = false;
  d.useDragThreshold = true;
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  // A press on anything but the selected control ends its selection.
  GameObject* control = current;
  while (control && !control->GetComponent<Selectable>()) control = control->parent();
  if (control != selected_.get()) SetSelectedGameObject(nullptr);
  if (touchInput) EnterExit(current);

  // The press belongs to the nearest object that takes pointer-down or, if there is none, to the
  // nearest that takes clicks. It stays null when neither exists.
  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current, d);
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
  double now = Runtime::Get().unscaledTime();
  // The time runs from press to press, on unscaled time. With doubleClickTime at 0.3, presses of
  // one object at 1.0, 1.2 and 1.6 seconds count 1, 2 and 1. Release sets lastPress, so a press
  // that a drag took away does not count towards the next one.
  if (pressed && d.lastPress.get() == pressed && now - d.clickTime < doubleClickTime)
    ++d.clickCount;
  else
    d.clickCount = 1;
  d.clickTime = now;
  d.pointerPress = pressed;
  d.rawPointerPress = current;
  d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
  if (GameObject* drag = d.pointerDrag.get())
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, d);
}

void EventSystem::Release(GameObject* current) {
  PointerEventData& d = pointer_;
  GameObject* pressed = d.pointerPress.get();
  if (pressed) ExecuteEvents::Execute<IPointerUpHandler>(pressed, d);
  // A click needs the object under the pointer now to resolve to the one that took the press.
  // Pressing a button's icon and releasing on its label works, as both lead up to the button. If a
  // child took the press through a down handler and only its parent handles clicks, the two differ
  // and no click is sent.
  GameObject* click_handler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
  pressed = d.pointerPress.get();  // the up handler may have destroyed it
  if (pressed && pressed == click_handler && d.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(pressed, d);
  if (GameObject* drag = d.pointerDrag.get(); drag && d.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(drag, d);
  d.eligibleForClick = false;
  // Copied before pointerPress is cleared, for the click count of the next press.
  d.lastPress = d.pointerPress;
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
  d.dragging = false;
  d.pointerDrag = nullptr;
}

void EventSystem::Drag() {
  PointerEventData& d = pointer_;
  GameObject* drag = d.pointerDrag.get();
  if (!drag || !d.IsPointerMoving()) return;
  if (!d.dragging) {
    // Measured from the press point rather than per frame, so slow movement adds up. With a
    // threshold of 10, an offset of (6, 7) is about 9.2 and does nothing, while (6, 8) is exactly
    // 10 and starts the drag.
    float moved = Vector2::Distance(d.pressPosition, d.position);
    if (d.useDragThreshold && moved < static_cast<float>(pixelDragThreshold)) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, d);
    d.dragging = true;
  }
  // Dragging takes the press away from what was pressed: no click follows.
  if (GameObject* pressed = d.pointerPress.get(); pressed != d.pointerDrag.get()) {
    if (pressed) ExecuteEvents::Execute<IPointerUpHandler>(pressed, d);
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
  }
  // Read again because the begin-drag or up handlers may have destroyed the dragged object.
  if (GameObject* still = d.pointerDrag.get()) ExecuteEvents::Execute<IDragHandler>(still, d);
}

namespace {
// Returns the nearest object on a's parent chain that b lies under, or nullptr if there is none or
// either is null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = x->parent())
    if (b && b->IsChildOf(x)) return x;
  return nullptr;
}
}  // namespace

// Moves the hover from the entered object to `target`, calling only the objects whose state
// changes. Going from C in A/B/C to D in A/D, the common ancestor is A: C and B get exit, D gets
// enter, and A hears nothing. A null target exits everything.
void EventSystem::EnterExit(GameObject* target) {
  PointerEventData& d = pointer_;
  GameObject* entered = d.pointerEnter.get();
  if (!target || !entered) {
    // Also reached when the entered object was destroyed: its surviving ancestors get exit here,
    // and the whole chain of the target is entered afresh below. The list is copied and cleared
    // first, so the loop does not depend on what handlers do to it.
    auto hovered = d.hovered;
    d.hovered.clear();
    for (auto& h : hovered)
      if (GameObject* o = h.get()) ExecuteEvents::Execute<IPointerExitHandler>(o, d);
    if (!target) {
      d.pointerEnter = nullptr;
      return;
    }
    entered = nullptr;
  }
  if (entered == target) return;
  GameObject* common = CommonRoot(entered, target);
  for (GameObject* t = entered; t && t != common; t = t->parent()) {
    ExecuteEvents::Execute<IPointerExitHandler>(t, d);
    std::erase_if(d.hovered, [t](const Ref<GameObject>& h) { return !h || h.get() == t; });
  }
  // Set between the two loops, so exit handlers still see the old object and enter handlers see
  // the new one.
  d.pointerEnter = target;
  for (GameObject* t = target; t && t != common; t = t->parent()) {
    ExecuteEvents::Execute<IPointerEnterHandler>(t, d);
    d.hovered.emplace_back(t);
  }
}

}  // namespace engine
