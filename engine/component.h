#pragma once
// Components: behaviour attached to scene objects, driven by the runtime's
// frame in the original engine's order (Awake, OnEnable, Start, FixedUpdate,
// Update, LateUpdate, OnDisable, OnDestroy).
#include <string>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/type_info.h"

namespace engine {

class GameObject;
class Runtime;
class Collider2D;

class Component : public Object {
 public:
  using Super = void;
  static const TypeInfo& StaticType();
  virtual const TypeInfo& Type() const { return StaticType(); }

  GameObject* gameObject() const { return object_; }
  bool activeInHierarchy() const;
  // Components without an enabled flag count as enabled.
  virtual bool enabled() const { return true; }
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Routines stop when this component is destroyed or disabled.
  RoutineHandle StartCoroutine(Routine routine, std::string name = "");
  void StopCoroutine(const std::string& name);
  void StopCoroutine(RoutineHandle& handle) { handle.Stop(); }
  void StopAllCoroutines();

  // Calls a method registered for messages; false when this type has none.
  bool Invoke(std::string_view method, const std::string& arg = "");

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // Around a change of the object's parent (rects keep their world place).
  virtual void OnParentChanging() {}
  virtual void OnParentChanged() {}
  // Right after the component is put on its object, before any Awake.
  virtual void OnAttached() {}
  // A 2D trigger area of this object began or stopped overlapping `other`.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  // The object's canvas rect changed size (itself or through its parent);
  // told after the frame's movement.
  virtual void OnRectTransformDimensionsChange() {}

 private:
  friend class GameObject;
  friend class Runtime;
  friend void detail::AddToObject(GameObject&, std::unique_ptr<Component>);

  GameObject* object_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;          // OnEnable ran and OnDisable did not
  bool start_pending_ = false;
  int update_slot_ = -1;       // index in the runtime's update list
};

// A component with an enabled flag.
class Behaviour : public Component {
  ZK_COMPONENT(Behaviour, Component)
 public:
  bool enabled() const override { return enabled_; }
  void set_enabled(bool enabled);

 private:
  bool enabled_ = true;
};

using MonoBehaviour = Behaviour;

}  // namespace engine

#include "engine/game_object.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return object_ ? object_->GetComponent<T>() : nullptr;
}
}  // namespace engine
