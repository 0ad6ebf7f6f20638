/*
 * Turns a resource path into a new pop-up object, parsing a layout on its first use and keeping it
 * in a map for later calls. Failed loads are not kept, so the next call tries again.
 */
#include "services/sdk_prefab.h"

#include <map>
#include <memory>

#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/layout.h"
#include "engine/resources.h"

namespace {
std::map<std::string, std::shared_ptr<const engine::Layout>>& Cache() {
  static std::map<std::string, std::shared_ptr<const engine::Layout>> cache;
  return cache;
}
}  // namespace

engine::LayoutAssets& SdkPrefabAssets() {
  static engine::LayoutAssets assets;
  return assets;
}

engine::GameObject* InstantiateSdkPrefab(const std::string& resourcePath,
                                         engine::GameObject* parent) {
  // The lookup adds an empty slot, filled through this reference. Both failure paths erase the
  // slot, which ends the reference, so they must return at once.
  auto& layout = Cache()[resourcePath];
  if (!layout) {
    auto text = engine::Resources::Load(resourcePath);
    if (!text) {
      engine::Debug::LogError("no SDK layout " + resourcePath);
      Cache().erase(resourcePath);
      return nullptr;
    }
    std::string error;
    layout = engine::Layout::Parse(*text, resourcePath, &error);
    if (!layout) {
      engine::Debug::LogError(error);
      Cache().erase(resourcePath);
      return nullptr;
    }
  }
  const engine::LayoutAssets& assets = SdkPrefabAssets();
  // The sprite source is passed on only once its sprite member has been set; until then the layout
  // gets null.
  engine::LayoutInstance made = layout->Instantiate(parent, assets.sprite ? &assets : nullptr);
  if (!made) engine::Debug::LogError(resourcePath + ": " + made.error);
  return made.root;
}

void ForgetSdkPrefabs() {
  Cache().clear();
}
