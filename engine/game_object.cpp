/*
 * Keeps the tree of scene objects and tells components when their place or activity changes. Each
 * object in the tree is owned by one unique_ptr, held in its parent's child list or among the
 * runtime's roots, so reparenting moves that pointer while parent_ is a plain back link. SetActive
 * and SetParent both end in UpdateActiveInHierarchy, which carries the combined flag down the
 * subtree and has Runtime wake or stop components. The Destroy functions drop null and dead
 * targets and leave the rest to Runtime.
 */
#include "engine/game_object.h"

#include <algorithm>
#include <deque>

#include "engine/debug.h"
#include "engine/guard.h"
#include "engine/runtime.h"
#include "engine/text_parse.h"

namespace engine {

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> object(new GameObject());
  object->set_name(std::move(name));
  GameObject* raw = object.get();
  // A dead parent counts as none: the new object then becomes a scene root.
  if (parent && parent->IsAlive()) {
    raw->parent_ = parent;
    // Copied directly because there are no components to notify yet. Under an inactive parent the
    // object starts with activeSelf true and activeInHierarchy false.
    raw->active_in_hierarchy_ = parent->active_in_hierarchy_;
    parent->children_.push_back(std::move(object));
  } else {
    Runtime::Get().AddRoot(std::move(object));
  }
  return raw;
}

GameObject* GameObject::Find(std::string_view name) { return Runtime::Get().FindActive(name); }

GameObject::~GameObject() {
  // Children and components go with their owner; nothing else is called.
  children_.clear();
  // Cleared second, so child destructors run while this object's components still exist.
  components_.clear();
}

GameObject* GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

// The walk starts at the object itself, so an object counts as its own child; SetParent relies on
// that to refuse parenting an object to itself.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

// Hands ownership to the caller, who must also update the child's parent_. Gives nullptr when the
// child is not in the list.
std::unique_ptr<GameObject> GameObject::TakeChild(GameObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  auto owned = std::move(*it);
  children_.erase(it);
  return owned;
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) {
    Debug::LogError("cannot parent '" + name() + "' under its own descendant");
    return;
  }
  // Runs before the move, so handlers still see the old parent. Guarded keeps a throwing handler
  // from stopping the move halfway.
  for (auto& c : components_)
    if (c->IsAlive()) Guarded("OnBeforeTransformParentChanged", [&] { c->OnParentChanging(); });
  std::unique_ptr<GameObject> self =
      parent_ ? parent_->TakeChild(this) : Runtime::Get().TakeRoot(this);
  if (!self) return;
  persistent_root_ = false;
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(self));
  } else {
    Runtime::Get().AddRoot(std::move(self));
  }
  for (auto& c : components_)
    if (c->IsAlive()) Guarded("OnTransformParentChanged", [&] { c->OnParentChanged(); });
  // Comes last, so components hear of the new parent before any activity change it causes. A root
  // has no parent to hold it back, hence true.
  UpdateActiveInHierarchy(parent ? parent->active_in_hierarchy_ : true);
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index].get();
}

int GameObject::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : Runtime::Get().roots();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;  // root order carries no meaning here
  auto& list = parent_->children_;
  int from = GetSiblingIndex();
  if (from < 0) return;
  // Clamping is what lets SetAsLastSibling pass a huge index.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (index == from) return;
  auto owned = std::move(list[from]);
  list.erase(list.begin() + from);
  // The index is the final position, counted after the removal: moving A to 2 in A B C D leaves B
  // C D, then gives B C A D.
  list.insert(list.begin() + index, std::move(owned));
}

// Takes the first live match at each level and does not backtrack: "a/b" fails when the first "a"
// has no "b", even if a second "a" has one.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* current = this;
  for (auto part : SplitPath(path)) {
    const GameObject* next = nullptr;
    for (auto& c : current->children_)
      if (c->IsAlive() && c->name() == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    current = next;
  }
  // A path that yields no parts ends where it began and counts as not found.
  return current == this ? nullptr : const_cast<GameObject*>(current);
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
  std::deque<const GameObject*> queue;
  for (auto& c : children_) queue.push_back(c.get());
  while (!queue.empty()) {
    const GameObject* o = queue.front();
    queue.pop_front();
    // Skipping a dead object also leaves out everything below it.
    if (!o->IsAlive()) continue;
    if (o->name() == name) return const_cast<GameObject*>(o);
    for (auto& c : o->children_) queue.push_back(c.get());
  }
  return nullptr;
}

std::string GameObject::Path() const {
  std::string path = name();
  for (const GameObject* o = parent_; o; o = o->parent_) path = o->name() + "/" + path;
  return path;
}

// Under an inactive parent only the own flag changes here; it takes effect once the parent becomes
// active.
void GameObject::SetActive(bool active) {
  if (!IsAlive() || active_self_ == active) return;
  active_self_ = active;
  UpdateActiveInHierarchy(parent_ ? parent_->active_in_hierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parent_active) {
  bool now = parent_active && active_self_;
  // An unchanged result ends the descent, since the objects below depend on this flag and already
  // match it.
  if (now == active_in_hierarchy_ || !IsAlive()) return;
  // Set before any component is told, so callbacks read the new state and a nested SetActive
  // compares against it.
  active_in_hierarchy_ = now;
  Runtime& rt = Runtime::Get();
  // Indexed, with the size read anew on each pass, because a callback may add components and so
  // invalidate iterators.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->IsAlive()) continue;
    if (now) {
      rt.AwakeIfNeeded(*c);
      // The flag is tested again because waking the component may have deactivated this object;
      // live_ prevents enabling it twice.
      if (c->enabled() && !c->live_ && active_in_hierarchy_) rt.ComponentLive(*c, true);
    } else {
      if (c->live_) rt.ComponentLive(*c, false);
      c->StopAllCoroutines();
    }
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    GameObject* child = children_[i].get();
    // Passes the field rather than the local value, so children follow a change made by a callback
    // above.
    if (child->IsAlive()) child->UpdateActiveInHierarchy(active_in_hierarchy_);
  }
}

// The component is linked and stored before OnAttached, so the hook can already reach its object
// and be found through GetComponent. Runtime hears of it afterwards, even if the hook threw.
void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->object_ = this;
  components_.push_back(std::move(component));
  Guarded("OnAttached", [&] { c->OnAttached(); });
  Runtime::Get().ComponentAdded(*c);
}

Component* GameObject::AddComponent(const TypeInfo& type) { return type.AddTo(*this); }

Component* GameObject::GetComponent(const TypeInfo& type) const {
  for (auto& c : components_)
    if (c->IsAlive() && c->Type().IsA(type)) return c.get();
  return nullptr;
}

// Does not stop at the first taker: each live component is offered the message, and one that
// handles it is enough for true.
bool GameObject::SendMessage(std::string_view method, const std::string& arg) {
  bool handled = false;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->IsAlive() && c->Invoke(method, arg)) handled = true;
  }
  return handled;
}

// Only the root's flag counts, so a child's answer changes when it moves to another root.
bool GameObject::IsPersistent() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->persistent_root_;
}

void Destroy(GameObject* object) {
  if (object && object->IsAlive()) Runtime::Get().QueueDestroy(object);
}
void Destroy(Component* component) {
  if (component && component->IsAlive()) Runtime::Get().QueueDestroy(component);
}
void DestroyImmediate(GameObject* object) {
  if (object && object->IsAlive()) Runtime::Get().DestroyNow(object);
}
void DestroyImmediate(Component* component) {
  if (component && component->IsAlive()) Runtime::Get().DestroyNow(component);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object || !object->IsAlive()) return;
  GameObject* r = object->root();
  if (r != object)
    Debug::LogWarning("DontDestroyOnLoad only works for root objects; keeping '" + r->name() +
                      "'");
  // The whole tree is kept: passing "UI/Menu" marks "UI", and with it the siblings of "Menu".
  Runtime::Get().MarkPersistent(r);
}

}  // namespace engine
