#pragma once
// The one place that opens the game's bundles: the base bundles in the
// background during the logo, a case's bundles at once when it starts, and
// single assets by bundle and asset name.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/asset.h"
#include "engine/asset_bundle.h"
#include "engine/asset_bundle_manifest.h"
#include "engine/asset_bundle_requests.h"
#include "game/shell/asset_bundle_names.h"
#include "game/shell/load_operations.h"
#include "game/state/mission_name.h"

class LoadedAssetBundle {
 public:
  explicit LoadedAssetBundle(std::shared_ptr<engine::AssetBundle> AssetBundle)
      : m_AssetBundle(std::move(AssetBundle)) {}
  const std::shared_ptr<engine::AssetBundle>& assetBundle() const { return m_AssetBundle; }
  void set_assetBundle(std::shared_ptr<engine::AssetBundle> b) { m_AssetBundle = std::move(b); }

 private:
  std::shared_ptr<engine::AssetBundle> m_AssetBundle;
};

// Where the bundles are: the folder holding "AssetBundles" (the streaming
// assets by default) and the platform folder name below it. A desktop build
// has no platform folder of its own, so the program names the one it ships.
struct AssetBundleSettings {
  std::string rootFolder;                     // empty: the streaming-assets path
  std::optional<std::string> platformFolder;  // unset: GetPlatformName()
};

class AssetBundleManager {
 public:
  static inline const std::string AssetBundlesFodlerName = "AssetBundles";

  static AssetBundleManager& Instance();
  static AssetBundleSettings& Settings();
  // For tests: forgets the instance (its bundles are unloaded).
  static void ResetForTests();

  // "Android", "iOS", ... for the running platform; none on the others.
  static std::optional<std::string> GetPlatformName();

  // Finds the bundle folder and opens the manifest. False (logged) when no
  // folder can be built or the manifest cannot be read.
  bool Init();

  std::shared_ptr<engine::AssetBundleCreateRequest> LoadAssetBundleAsync(
      AssetBundleNames assetBundleName);
  bool IsLoadAseetBundle() const { return !m_AssetBundleRequests.empty(); }
  void Update();

  void LoadAssetBundle(const std::string& assetBundleName);
  void LoadAssetBundle(AssetBundleNames) {}

  engine::AssetRef LoadAssetRef(const std::string& AssetBundleName, const std::string& AssetName,
                                engine::AssetType type);
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& AssetBundleName, const std::string& AssetName) {
    return LoadAssetRef(AssetBundleName, AssetName, engine::AssetTypeOf<T>()).template As<T>();
  }
  template <class T>
  std::shared_ptr<T> LoadAsset(AssetBundleNames AssetBundleName, const std::string& AssetName) {
    return LoadAsset<T>(AssetBundleNameText(AssetBundleName), AssetName);
  }
  template <class T>
  std::shared_ptr<T> LoadAsset(MissionName missionName, const std::string& AssetName) {
    return LoadAsset<T>(MissionNameText(missionName), AssetName);
  }

  std::shared_ptr<LoadAssetOperationBase> LoadAssetAsync(const std::string& AssetBundleName,
                                                         const std::string& AssetName,
                                                         engine::AssetType type,
                                                         LoadFinishCallBack CallBack);
  std::shared_ptr<LoadAssetOperationBase> LoadAssetAsync(AssetBundleNames AssetBundleName,
                                                         const std::string& AssetName,
                                                         engine::AssetType type,
                                                         LoadFinishCallBack CallBack) {
    return LoadAssetAsync(AssetBundleNameText(AssetBundleName), AssetName, type,
                          std::move(CallBack));
  }

  bool GetLoadedAssetBundle(const std::string& AssetBundleName,
                            std::shared_ptr<LoadedAssetBundle>& loaded) const;
  void UnloadMission();

  const std::string& loadingAssetPath() const { return m_LoadingAssetPath; }
  const std::shared_ptr<engine::AssetBundleManifest>& manifest() const {
    return m_AssetBundleManifest;
  }
  bool IsPending(const std::string& name) const { return m_AssetBundleRequests.count(name) > 0; }

 private:
  AssetBundleManager() = default;
  void LoadAssetBundleFile(const std::string& abName);

  std::string m_LoadingAssetPath;
  std::shared_ptr<engine::AssetBundle> m_ManifestBundle;
  std::shared_ptr<engine::AssetBundleManifest> m_AssetBundleManifest;
  std::map<std::string, std::shared_ptr<LoadedAssetBundle>> m_LoadedAssetBundles;
  std::map<std::string, std::shared_ptr<engine::AssetBundleCreateRequest>> m_AssetBundleRequests;
};
