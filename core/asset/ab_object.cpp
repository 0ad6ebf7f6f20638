/*
 * Ties each loaded bundle to a scene object of the same name under one lasting group. Assets are
 * read through that holder until Unload lets go of both.
 */
#include "core/asset/ab_object.h"

#include "engine/asset_bundle.h"
#include "engine/game_object.h"

namespace Zelkor::Asset {

ZK_REGISTER_COMPONENT(ABObject);

ABObject* ABObject::Create(const std::string& abname,
                           std::shared_ptr<engine::AssetBundle> abundle) {
  // A group already in the scene is reused, so holders stay under one parent.
  if (!abGroup) {
    engine::GameObject* group = engine::GameObject::Find("[ABGroup]");
    if (!group) group = engine::GameObject::Create("[ABGroup]");
    engine::DontDestroyOnLoad(group);
    abGroup = group;
  }
  engine::GameObject* holder = engine::GameObject::Create(abname, abGroup.get());
  auto* object = holder->AddComponent<ABObject>();
  object->abName = abname;
  object->bundle = std::move(abundle);
  return object;
}

engine::AssetRef ABObject::LoadAsset(const std::string& name, engine::AssetType type) {
  if (!bundle || bundle->isUnloaded()) return {};
  return bundle->LoadAsset(name, type);
}

void ABObject::Unload(bool flag) {
  if (bundle) bundle->Unload(flag);
  // From here LoadAsset gives an empty reference, even if others still share the bundle.
  bundle.reset();
  if (gameObject()) engine::Destroy(gameObject());
}

}  // namespace Zelkor::Asset
