/*
 * Keeps parsed layouts in one map by name; InstantiatePrefab takes its layout from there through
 * PrefabLayout, so repeated instances share one parse until the map is cleared.
 */
#include "game/investigation/prefab_layouts.h"

#include <map>

#include "engine/debug.h"
#include "engine/layout.h"
#include "game/shell/layout_loading.h"

namespace {
std::map<std::string, std::shared_ptr<const engine::Layout>>& Cache() {
  // Local to the function, so it is built on first use and does not depend on the initialisation
  // order of other statics.
  static std::map<std::string, std::shared_ptr<const engine::Layout>> cache;
  return cache;
}
}  // namespace

std::shared_ptr<const engine::Layout> PrefabLayout(const std::string& name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  auto layout = LoadLayout("prefabs", name);
  // A missing layout is not remembered: a later use tries again.
  if (layout) cache[name] = layout;
  return layout;
}

engine::GameObject* InstantiatePrefab(const std::string& name, engine::GameObject* parent) {
  auto layout = PrefabLayout(name);
  if (!layout) return nullptr;
  engine::LayoutInstance made = layout->Instantiate(parent, &BundleLayoutAssets());
  if (!made) {
    engine::Debug::LogError(made.error);
    return nullptr;
  }
  return made.root;
}

void ForgetPrefabLayouts() {
  // Drops only the map's share: a layout still held through a returned pointer stays alive.
  Cache().clear();
}
