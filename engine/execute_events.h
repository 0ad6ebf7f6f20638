#pragma once
// Delivering an event to an object by hand, or to the nearest object up the
// hierarchy that handles it, as the input handling itself does.
#include <vector>

#include "engine/component.h"
#include "engine/event_handlers.h"
#include "engine/game_object.h"
#include "engine/guard.h"

namespace engine {

class ExecuteEvents {
 public:
  // Calls the handler on every enabled component of `target` that has it;
  // true when one did.
  template <class H>
  static bool Execute(GameObject* target, BaseEventData& data) {
    if (!target || !target->IsAlive()) return false;
    std::vector<Ref<Component>> handlers;
    for (auto& c : target->components())
      if (ShouldSend(*c) && dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
    for (auto& ref : handlers) {
      Component* c = ref.get();
      if (!c) continue;  // an earlier handler destroyed it
      H* h = dynamic_cast<H*>(c);
      Guarded("event handler", [&] { EventCall<H>::Run(*h, data); });
    }
    return !handlers.empty();
  }

  template <class H>
  static bool CanHandleEvent(const GameObject* object) {
    if (!object || !object->IsAlive()) return false;
    for (auto& c : object->components())
      if (ShouldSend(*c) && dynamic_cast<H*>(c.get())) return true;
    return false;
  }

  // The object itself or its nearest ancestor that handles H.
  template <class H>
  static GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent())
      if (CanHandleEvent<H>(o)) return o;
    return nullptr;
  }

  // Delivers to GetEventHandler(root) and returns it (nullptr when none).
  template <class H>
  static GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& data) {
    GameObject* handler = GetEventHandler<H>(root);
    if (handler) Execute<H>(handler, data);
    return handler;
  }

 private:
  static bool ShouldSend(const Component& c) { return c.IsAlive() && c.isActiveAndEnabled(); }
};

}  // namespace engine
