#pragma once
// Scene objects: a name, a tag, an own active flag, a parent, ordered
// children and components. Objects are owned by their parent, or by the
// runtime's scene when they are roots.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace engine {

class Component;
class Transform;
class TypeInfo;

class GameObject final : public Object {
 public:
  // A new active object: a scene root, or the last child of the parent.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // The first active object of that name in the scene, breadth first; a name
  // with "/" is a path from a root object.
  static GameObject* Find(std::string_view name);

  ~GameObject() override;

  std::string tag = "Untagged";

  // The placement component (a Transform or RectTransform), or nullptr.
  Transform* transform() const { return transform_; }

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  GameObject* root();
  // nullptr makes it a scene root (of the persistent scene if it was there).
  void SetParent(GameObject* parent);
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  bool IsChildOf(const GameObject* ancestor) const;
  // "a/b/c" relative to this object, inactive objects included.
  GameObject* FindChild(std::string_view path) const;
  // First descendant of that name, breadth first, inactive ones included.
  GameObject* FindDescendant(std::string_view name) const;
  std::string Path() const;

  // Activity.
  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  Component* AddComponent(const TypeInfo& type);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const;
  template <class T>
  T* GetComponentInParent(bool include_inactive = false) const;
  Component* GetComponent(const TypeInfo& type) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

  // Calls the named method on every component that registered it.
  bool SendMessage(std::string_view method, const std::string& arg = "");

  bool IsPersistent() const;
  bool IsBeingDestroyed() const { return destroy_pending_; }

  // Lifecycle plumbing used by the runtime.
  void AttachComponent(std::unique_ptr<Component> component);

 private:
  friend class Runtime;
  friend class Transform;
  GameObject() = default;

  void UpdateActiveInHierarchy(bool parent_active);
  std::unique_ptr<GameObject> TakeChild(GameObject* child);

  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  GameObject* parent_ = nullptr;
  Transform* transform_ = nullptr;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool destroy_pending_ = false;
  bool persistent_root_ = false;
};

// Deferred to the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// At once: OnDisable and OnDestroy run now and every Ref reads null.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
// Moves the object's root to the scene that survives scene changes.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine

#include "engine/component.h"

namespace engine {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  AttachComponent(std::move(component));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (c->IsAlive())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (c->IsAlive())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool include_inactive) const {
  if (!include_inactive && !active_in_hierarchy_) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto& child : children_)
    if (child->IsAlive())
      if (auto* t = child->GetComponentInChildren<T>(include_inactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool include_inactive) const {
  std::vector<T*> out;
  if (!include_inactive && !active_in_hierarchy_) return out;
  for (auto* t : GetComponents<T>()) out.push_back(t);
  for (auto& child : children_)
    if (child->IsAlive())
      for (auto* t : child->GetComponentsInChildren<T>(include_inactive)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool include_inactive) const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!include_inactive && !o->active_in_hierarchy_) continue;
    if (auto* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

}  // namespace engine
