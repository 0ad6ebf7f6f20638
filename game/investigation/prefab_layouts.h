#pragma once
// Layouts of the "prefabs" bundle that the investigation builds more than
// once (list entries, portraits, the toast), parsed once per run.
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Layout;
}  // namespace engine

// Null (logged) when the bundle has no such layout.
std::shared_ptr<const engine::Layout> PrefabLayout(const std::string& name);
// A new instance under `parent`; null (logged) when it cannot be made.
engine::GameObject* InstantiatePrefab(const std::string& name, engine::GameObject* parent);
// Forgets the parsed layouts (tests that swap bundles).
void ForgetPrefabLayouts();
