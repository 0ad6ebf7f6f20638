#pragma once
// The SDK's pop-up layouts are built-in resources ("Prefab/<name>"), read
// once and instantiated as often as needed.
#include <string>

namespace engine {
class GameObject;
struct LayoutAssets;
}  // namespace engine

// Where the pop-ups' sprites come from: the game's shared picture bundles,
// which the boot names here.
engine::LayoutAssets& SdkPrefabAssets();

// The layout's root object, made under `parent` (a scene root when null);
// null, with an error line, when the resource is missing or not a layout.
engine::GameObject* InstantiateSdkPrefab(const std::string& resourcePath,
                                         engine::GameObject* parent = nullptr);
// Forgets the parsed layouts (tests that change the resources).
void ForgetSdkPrefabs();
