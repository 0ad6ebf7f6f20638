/*
 * Opens bundles and keeps them in a map by file name, beside a second map of background requests
 * still running. Init comes first, as it builds the folder path used by the loads and reads the
 * manifest that LoadAssetBundle asks for dependencies. LoadAssetBundleAsync fills the request map,
 * and Update must be called repeatedly to move finished requests into the loaded map. The asset
 * loaders look only in the loaded map and do not open a bundle themselves.
 */
#include "game/shell/asset_bundle_manager.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/asset/asset_utility.h"
#include "engine/application.h"
#include "engine/debug.h"

namespace {

// A function-local static is built on first use, so the slot does not depend on the order in which
// files are initialised.
std::unique_ptr<AssetBundleManager>& Slot() {
  static std::unique_ptr<AssetBundleManager> instance;
  return instance;
}

std::string Lower(std::string s) {
  // The lambda takes an unsigned char because std::tolower is undefined for negative values other
  // than EOF.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

std::string AssetBundleNameText(AssetBundleNames name) {
  switch (name) {
    case AssetBundleNames::gamedatas:
      return "gamedatas";
    case AssetBundleNames::commtex:
      return "commtex";
    case AssetBundleNames::prefabs:
      return "prefabs";
    case AssetBundleNames::sounds:
      return "sounds";
    case AssetBundleNames::others:
      return "others";
  }
  // A number outside the enum ends up here and becomes its own text, so 7 gives "7".
  return std::to_string(static_cast<int>(name));
}

AssetBundleManager& AssetBundleManager::Instance() {
  // The constructor is private, so std::make_unique could not reach it; the new has to be written
  // in a member.
  if (!Slot()) Slot().reset(new AssetBundleManager());
  return *Slot();
}

// Kept apart from the instance, so it can be filled in before Init and keeps its values through
// ResetForTests.
AssetBundleSettings& AssetBundleManager::Settings() {
  static AssetBundleSettings settings;
  return settings;
}

// The bundles are unloaded while the map still exists; the next Instance call then builds an empty
// manager that needs Init again.
void AssetBundleManager::ResetForTests() {
  if (Slot())
    for (auto& [name, loaded] : Slot()->m_LoadedAssetBundles)
      if (loaded && loaded->assetBundle()) loaded->assetBundle()->Unload(true);
  Slot().reset();
}

// The same names as the SDK's bundle loader, so both find one folder.
std::optional<std::string> AssetBundleManager::GetPlatformName() {
  return Zelkor::Asset::AssetUtility::GetPlatformName();
}

bool AssetBundleManager::Init() {
  const auto& settings = Settings();
  // A platform folder that is set wins even when empty: it then fails the check below and does not
  // fall back to GetPlatformName.
  std::optional<std::string> platform =
      settings.platformFolder ? settings.platformFolder : GetPlatformName();
  if (!platform || platform->empty()) {
    engine::Debug::LogError("AssetBundleManager: no bundle folder for this platform");
    return false;
  }
  std::string root = settings.rootFolder.empty() ? engine::Application::streamingAssetsPath()
                                                 : settings.rootFolder;
  // Root "data" and platform "Android" give "data/AssetBundles/Android/". The closing slash lets
  // the loads append a bundle name directly.
  m_LoadingAssetPath = root + "/" + AssetBundlesFodlerName + "/" + *platform + "/";
  std::string error;
  // The manifest bundle has the same name as its folder, so for Android the file is
  // "Android/Android".
  m_ManifestBundle = engine::AssetBundle::LoadFromFile(m_LoadingAssetPath + *platform, &error);
  if (!m_ManifestBundle) return false;
  m_AssetBundleManifest =
      m_ManifestBundle->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest");
  if (!m_AssetBundleManifest) {
    engine::Debug::LogError("AssetBundleManager: the manifest bundle has no AssetBundleManifest");
    return false;
  }
  return true;
}

std::shared_ptr<engine::AssetBundleCreateRequest> AssetBundleManager::LoadAssetBundleAsync(
    AssetBundleNames assetBundleName) {
  std::string key = AssetBundleNameText(assetBundleName);
  // Null here means the bundle is already open and there is nothing to wait for. While it is still
  // loading, a repeated call gets the request already running.
  if (m_LoadedAssetBundles.count(key)) return nullptr;
  if (auto it = m_AssetBundleRequests.find(key); it != m_AssetBundleRequests.end())
    return it->second;
  auto request = engine::AssetBundle::LoadFromFileAsync(m_LoadingAssetPath + key);
  m_AssetBundleRequests[key] = request;
  return request;
}

void AssetBundleManager::Update() {
  // Finished keys are collected and erased after the loop, because erasing the current entry would
  // invalidate the iterator the loop stands on.
  std::vector<std::string> done;
  for (auto& [key, request] : m_AssetBundleRequests) {
    if (!request || !request->isDone()) continue;
    // A file that could not be opened ends its request (so the boot does not
    // wait for ever) but is not entered as open.
    if (request->assetBundle())
      m_LoadedAssetBundles[key] = std::make_shared<LoadedAssetBundle>(request->assetBundle());
    else
      engine::Debug::LogError("AssetBundleManager: bundle '" + key + "' could not be opened");
    done.push_back(key);
  }
  for (auto& key : done) m_AssetBundleRequests.erase(key);
}

void AssetBundleManager::LoadAssetBundle(const std::string& assetBundleName) {
  // Lowered here as in the asset loaders, so "Mission8" and "mission8" meet at one key.
  std::string name = Lower(assetBundleName);
  // Dependencies are opened before the bundle that needs them; without a manifest only the named
  // bundle is opened.
  if (m_AssetBundleManifest)
    for (auto& dep : m_AssetBundleManifest->GetAllDependencies(name)) LoadAssetBundleFile(dep);
  LoadAssetBundleFile(name);
}

void AssetBundleManager::LoadAssetBundleFile(const std::string& abName) {
  // A bundle still loading in the background is skipped as well, so on return it may not yet be in
  // the loaded map.
  if (m_LoadedAssetBundles.count(abName) || m_AssetBundleRequests.count(abName)) return;
  std::string error;
  auto bundle = engine::AssetBundle::LoadFromFile(m_LoadingAssetPath + abName, &error);
  // A missing file is logged by the loader and stays closed, so a later
  // opening can still find it.
  if (!bundle) return;
  m_LoadedAssetBundles[abName] = std::make_shared<LoadedAssetBundle>(bundle);
}

engine::AssetRef AssetBundleManager::LoadAssetRef(const std::string& AssetBundleName,
                                                  const std::string& AssetName,
                                                  engine::AssetType type) {
  std::string name = Lower(AssetBundleName);
  auto it = m_LoadedAssetBundles.find(name);
  if (it == m_LoadedAssetBundles.end() || !it->second->assetBundle()) {
    engine::Debug::Log("There is no asset with name \"" + AssetName + "\" in loadedAssetBundle " +
                       name);
    return {};
  }
  return it->second->assetBundle()->LoadAsset(AssetName, type);
}

std::shared_ptr<LoadAssetOperationBase> AssetBundleManager::LoadAssetAsync(
    const std::string& AssetBundleName, const std::string& AssetName, engine::AssetType type,
    LoadFinishCallBack CallBack) {
  auto it = m_LoadedAssetBundles.find(Lower(AssetBundleName));
  // When the bundle is not open the caller gets null, and CallBack is dropped without being
  // called.
  if (it == m_LoadedAssetBundles.end() || !it->second->assetBundle()) return nullptr;
  auto request = it->second->assetBundle()->LoadAssetAsync(AssetName, type);
  return std::make_shared<LoadAssetOperation>(std::move(request), std::move(CallBack));
}

// The name must equal the stored key exactly; unlike the asset loaders, this lookup does not lower
// it.
bool AssetBundleManager::GetLoadedAssetBundle(const std::string& AssetBundleName,
                                              std::shared_ptr<LoadedAssetBundle>& loaded) const {
  auto it = m_LoadedAssetBundles.find(AssetBundleName);
  if (it == m_LoadedAssetBundles.end()) {
    // Cleared on a miss, so the caller is not left holding a bundle from an earlier lookup.
    loaded = nullptr;
    return false;
  }
  loaded = it->second;
  return true;
}

void AssetBundleManager::UnloadMission() {
  // Keys are copied out first, so the map can be erased from without disturbing a running loop.
  // The word may stand anywhere in the key: "mission8" and "ui_mission" would both go.
  std::vector<std::string> keys;
  for (auto& [key, loaded] : m_LoadedAssetBundles)
    if (key.find("mission") != std::string::npos) keys.push_back(key);
  for (auto& key : keys) {
    auto it = m_LoadedAssetBundles.find(key);
    if (it == m_LoadedAssetBundles.end()) continue;
    if (it->second->assetBundle()) it->second->assetBundle()->Unload(true);
    m_LoadedAssetBundles.erase(it);
  }
  engine::AssetBundle::UnloadUnusedAssets();
}
