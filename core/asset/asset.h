#pragma once
// The SDK's asset facade: one loader behind it, made by Init. Every bundle
// name is lower-cased on the way in. Without a loader, queries give false or
// null and loads do nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/asset/asset_config.h"
#include "core/asset/asset_interface.h"
#include "core/logging/log.h"
#include "core/singletons/component_singleton.h"
#include "engine/asset.h"
#include "engine/routine.h"

namespace engine {
class AssetBundle;
class Image;
}  // namespace engine

namespace Zelkor::Asset {

template <class T>
class AssetAsync;

class Asset : public Zelkor::Core::ComponentSingleton<Asset> {
  ZK_COMPONENT(Asset, Zelkor::Core::ComponentSingleton<Asset>)
 public:
  using Action = IAssetInterface::Action;

  // Raised with the request's flag when a download starts and when a
  // request ends.
  static inline std::function<void(bool)> OnShowResLoad;
  static inline std::function<void(bool)> OnHideResLoad;
  static inline std::unique_ptr<IAssetInterface> _Loader;

  // Waiting routine: the asset pack, then the loader.
  static engine::Routine Init();
  static engine::Routine LoadGoogleAppBundlePack();
  static std::unique_ptr<IAssetInterface> CreateLoaderWithPlatformAndSetting();

  static bool IsAnyLoading();
  static bool IsLoading(const std::string& abName);
  static bool HasAb(const std::string& abName);
  static std::shared_ptr<engine::AssetBundle> GetAssetBundle(const std::string& abName);
  static std::vector<std::string> GetLoadedABNames();
  static void RegisterAB(const std::string& abName, std::shared_ptr<engine::AssetBundle> bundle);
  static void Unload(const std::string& abName, bool unloadAllLoadedObjects);

  static void LoadABAsync(const std::string& sAbName, Action callback, Action onFiald = nullptr);
  static void LoadABAsync(const std::string& sAbName, bool isShowLoad, Action callback,
                          Action onFiald = nullptr);
  static void LoadABAsync(const std::vector<std::string>& abNames, Action callback,
                          Action onFiald = nullptr);
  static void LoadABAsync(const std::vector<std::string>& abNames, bool isShowLoad, Action callback,
                          Action onFiald = nullptr);
  // Waiting routines over the list form.
  static engine::Routine LoadAb(std::string abName, bool isShowLoad = false);
  static engine::Routine LoadAb(std::vector<std::string> abNames, bool isShowLoad = false);

  template <class T>
  static std::shared_ptr<T> LoadAsset(const std::string& abName, const std::string& assetName);

  // One asset handed to a callback (or, for a sprite, to an image) once its
  // bundle is loaded; the bundle is loaded first when needed.
  template <class T>
  static std::shared_ptr<AssetAsync<T>> LoadAssetAsync(const std::string& abName,
                                                       const std::string& assetName,
                                                       typename AssetAsync<T>::CallBack callbanc);
  template <class T>
  static std::shared_ptr<AssetAsync<T>> LoadAssetAsync(const std::string& abName,
                                                       const std::string& assetName,
                                                       engine::Image* img);
  template <class T>
  static std::shared_ptr<AssetAsync<T>> LoadAssetAsync(const std::string& abName,
                                                       const std::string& assetName,
                                                       bool isShowLoad,
                                                       typename AssetAsync<T>::CallBack callbanc);

  // Deletes the stored download of the bundle and its MD5, so the next load
  // fetches it again.
  static void DeleteCacheAB(const std::string& abName, bool UnloadAb);

  static std::string Lower(std::string name);
  // Drops the loader (tests and restarts).
  static void ResetLoader();

  void Update() override;

 private:
  static engine::AssetRef LoadAssetRef(const std::string& abName, const std::string& assetName,
                                       engine::AssetType type);
};

template <class T>
std::shared_ptr<T> Asset::LoadAsset(const std::string& abName, const std::string& assetName) {
  auto asset = LoadAssetRef(Lower(abName), assetName, engine::AssetTypeOf<T>()).template As<T>();
  if (!asset && AssetConfig::ShowLog) {
    Log::e(std::string("AssetBundle加载 ") + engine::AssetTypeName(engine::AssetTypeOf<T>()) +
           " [" + assetName + "]  in AB  [" + abName + "]  失败");
  }
  return asset;
}

}  // namespace Zelkor::Asset

// The typed async loads are defined with the load object they make.
#include "core/asset/asset_async.h"
