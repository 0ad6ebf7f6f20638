#pragma once
// Holder of one loaded bundle, on its own scene object under "[ABGroup]".
#include <memory>
#include <string>

#include "engine/asset.h"
#include "engine/component.h"

namespace engine {
class AssetBundle;
}

namespace Zelkor::Asset {

class ABObject : public engine::Behaviour {
  ZK_COMPONENT(ABObject, engine::Behaviour)
 public:
  static ABObject* Create(const std::string& abname, std::shared_ptr<engine::AssetBundle> abundle);

  engine::AssetRef LoadAsset(const std::string& name,
                             engine::AssetType type = engine::AssetType::Any);
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& name) {
    return LoadAsset(name, engine::AssetTypeOf<T>()).template As<T>();
  }
  // Unloads the bundle and destroys the holder.
  void Unload(bool flag);

  std::string abName;
  std::shared_ptr<engine::AssetBundle> bundle;
  static inline engine::Ref<engine::GameObject> abGroup;
};

}  // namespace Zelkor::Asset
