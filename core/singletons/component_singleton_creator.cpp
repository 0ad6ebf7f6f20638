/*
 * Finds or builds the scene object that carries a component singleton. FindObject walks a path
 * part by part, looking for the first part across the active scene and for later parts among
 * direct children, and creates missing objects on request. Objects that are dead or queued for
 * destruction are passed over, so a new component is not put on one of them.
 */
#include "core/singletons/component_singleton_creator.h"

#include <deque>
#include <vector>

#include "engine/text_parse.h"

namespace Zelkor::Core {

namespace {

bool ObjectDying(const engine::GameObject* o) {
  for (; o; o = o->parent())
    if (!o->IsAlive() || o->IsBeingDestroyed()) return true;
  return false;
}

// Searches breadth first, so the match nearest a root wins. An inactive object is skipped together
// with everything below it.
engine::GameObject* FindActiveByName(std::string_view name) {
  std::deque<engine::GameObject*> queue;
  for (auto& r : engine::Runtime::Get().roots()) queue.push_back(r.get());
  while (!queue.empty()) {
    engine::GameObject* o = queue.front();
    queue.pop_front();
    if (!o->IsAlive() || o->IsBeingDestroyed() || !o->activeInHierarchy()) continue;
    if (o->name() == name) return o;
    for (auto& c : o->children()) queue.push_back(c.get());
  }
  return nullptr;
}

// Inactive children match here, unlike in the search for the first part.
engine::GameObject* FindDirectChild(engine::GameObject* parent, std::string_view name) {
  for (auto& c : parent->children())
    if (c->IsAlive() && !c->IsBeingDestroyed() && c->name() == name) return c.get();
  return nullptr;
}

}  // namespace

bool ComponentSingletonCreator::IsDying(const engine::Component* component) {
  return !component || !component->IsAlive() || ObjectDying(component->gameObject());
}

std::string ComponentSingletonCreator::ClassName(const engine::TypeInfo& type) {
  const std::string& name = type.name();
  size_t colon = name.rfind("::");
  size_t dot = name.rfind('.');
  size_t cut = std::string::npos;
  if (colon != std::string::npos) cut = colon + 2;
  // The later separator wins: in "Zelkor::Core::TimeMgr" the last "::" is at 12, so the cut is at
  // 14 and "TimeMgr" remains.
  if (dot != std::string::npos && (cut == std::string::npos || dot + 1 > cut)) cut = dot + 1;
  return cut == std::string::npos ? name : name.substr(cut);
}

engine::GameObject* ComponentSingletonCreator::FindObject(std::string_view path, bool build,
                                                          bool dontDestroy) {
  if (path.empty()) return nullptr;
  return FindObject(nullptr, path, 0, build, dontDestroy);
}

engine::GameObject* ComponentSingletonCreator::FindObject(engine::GameObject* root,
                                                          std::string_view subPath, int index,
                                                          bool build, bool dontDestroy) {
  std::vector<std::string_view> parts = engine::SplitPath(subPath);
  engine::GameObject* current = root;
  for (size_t i = static_cast<size_t>(index < 0 ? 0 : index); i < parts.size(); ++i) {
    // True only when no root was passed in and nothing has been found yet; with a root, each part
    // is looked up as a direct child.
    const bool first = current == nullptr;
    engine::GameObject* found =
        first ? FindActiveByName(parts[i]) : FindDirectChild(current, parts[i]);
    if (!found && build) {
      found = engine::GameObject::Create(std::string(parts[i]), current);
      // Applies just to a top object created here; one that was already in the scene keeps its own
      // lifetime.
      if (first && dontDestroy) engine::DontDestroyOnLoad(found);
    }
    if (!found) return nullptr;
    current = found;
  }
  return current;
}

}  // namespace Zelkor::Core
