/*
 * Resolves a path in two passes: first from the roots, then from any deeper object with the first
 * name. An active match ends the search at once, while the first inactive one is kept as a
 * fallback.
 */
#include "app/scene_paths.h"

#include <deque>

#include "engine/game_object.h"
#include "engine/runtime.h"

namespace app {

namespace {
bool Usable(const engine::GameObject* o) {
  return o && o->IsAlive() && !o->IsBeingDestroyed();
}
}  // namespace

engine::GameObject* FindByPath(std::string_view path) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  if (path.empty()) return nullptr;
  auto& runtime = engine::Runtime::Get();
  engine::GameObject* fallback = nullptr;
  auto consider = [&](engine::GameObject* o) {
    // A null from FindChild is handled here, so hits can be passed in unchecked.
    if (!Usable(o)) return false;
    if (o->activeInHierarchy()) return true;
    if (!fallback) fallback = o;
    return false;
  };

  auto slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (const auto& root : runtime.roots()) {
    if (root->name() != first) continue;
    engine::GameObject* hit =
        slash == std::string_view::npos ? root.get() : root->FindChild(path.substr(slash + 1));
    if (consider(hit)) return hit;
  }
  // An inactive match from a root ends the search, so the second pass runs only when no root path
  // led to a usable object.
  if (fallback) return fallback;

  // Not from a root: the first name anywhere (breadth first), the rest below it.
  std::string_view rest =
      slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  // Starts with the roots' children, as the roots themselves were tried above.
  std::deque<engine::GameObject*> queue;
  for (const auto& root : runtime.roots())
    for (const auto& child : root->children()) queue.push_back(child.get());
  while (!queue.empty()) {
    engine::GameObject* o = queue.front();
    queue.pop_front();
    if (o->name() == first) {
      engine::GameObject* hit = rest.empty() ? o : o->FindChild(rest);
      if (consider(hit)) return hit;
    }
    // Children are queued even below a match, since it may have been inactive or lacked the rest
    // of the path.
    for (const auto& child : o->children()) queue.push_back(child.get());
  }
  return fallback;
}

}  // namespace app
