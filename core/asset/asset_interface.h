/*
 * Separates the code that asks for bundles and assets from the class that loads them, through pure
 * virtual calls. Loads report through callbacks, and LoadAsset reads from bundles that are already
 * in, so a caller waits for onComplete before it asks for an asset.
 */
#pragma once
// What the asset facade asks of its loader.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/asset.h"

namespace engine {
// Declared only: a shared_ptr can be passed around with an incomplete type, and code that uses the
// bundle itself includes its header.
class AssetBundle;
}

namespace Zelkor::Asset {

class IAssetInterface {
 public:
  using Action = std::function<void()>;
  // Lets a loader be deleted through this interface.
  virtual ~IAssetInterface() = default;

  virtual void Init() = 0;
  virtual bool IsAnyLoading() = 0;
  virtual bool IsLoading(const std::string& sAbName) = 0;
  virtual bool HasAb(const std::string& abName) = 0;
  virtual void LoadABAsync(const std::string& sAbName, Action onComplete, Action onFiald) = 0;
  virtual void LoadABAsync(const std::string& sAbName, bool isShowLoad, Action onComplete,
                           Action onFiald) = 0;
  virtual void LoadAB(const std::string& sAbName, Action onComplete, Action onFiald) = 0;
  // The asset of that name and type, or an empty ref.
  virtual engine::AssetRef LoadAsset(const std::string& sAbName, const std::string& assetName,
                                     engine::AssetType type) = 0;
  virtual void Unload(const std::string& sAbName, bool unloadAllLoadedObjects) = 0;
  virtual void Update() = 0;
  virtual std::vector<std::string> GetLoadedABNames() = 0;
  virtual void RegisterAB(const std::string& abName,
                          std::shared_ptr<engine::AssetBundle> bundle) = 0;
  virtual std::shared_ptr<engine::AssetBundle> GetAssetBundle(const std::string& abName) = 0;
};

}  // namespace Zelkor::Asset
