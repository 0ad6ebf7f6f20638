/*
 * Passes static calls on to a single loader object. Init awaits the asset pack, has the
 * configuration parsed and creates the loader, which the component's Update then drives. Single
 * names are lower-cased here before they reach the loader, while lists go to MultipleAbLoad as
 * given. The LoadAb routines turn callback loading into something a coroutine can await, by
 * polling a flag once a frame.
 */
#include "core/asset/asset.h"

#include <cctype>
#include <filesystem>
#include <memory>
#include <system_error>

#include "core/asset/asset_mobile.h"
#include "core/asset/asset_request_builtin.h"
#include "core/asset/asset_utility.h"
#include "core/asset/multiple_ab_load.h"
#include "engine/player_prefs.h"

namespace Zelkor::Asset {

ZK_REGISTER_COMPONENT(Asset);

std::string Asset::Lower(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// Waits for the Builtin request type alone; for others the routine ends without using up a frame.
engine::Routine Asset::LoadGoogleAppBundlePack() {
  if (AssetConfig::requestType == AssetConfig::AssetRequestEnum::Builtin) {
    co_await AssetRequest_Builtin::LoadGoogleAppBundlePack();
    co_await engine::NextFrame();
  }
}

engine::Routine Asset::Init() {
  // Called for the component itself, as its Update is what moves the loader along.
  Instance();
  co_await LoadGoogleAppBundlePack();
  // Until this assignment _Loader is null, so loads requested while the pack is awaited are
  // dropped.
  _Loader = CreateLoaderWithPlatformAndSetting();
  _Loader->Init();
  // The HTTP client keeps its own per-host connection limit.
  co_await engine::NextFrame();
}

std::unique_ptr<IAssetInterface> Asset::CreateLoaderWithPlatformAndSetting() {
  // Parse reads requestType, so that must be set before Init gets here. The name map is then ready
  // when the loader's own Init runs.
  AssetConfig::Parse();
  return std::make_unique<AssetMobile>();
}

void Asset::ResetLoader() {
  _Loader.reset();
}

void Asset::Update() {
  if (_Loader) _Loader->Update();
}

bool Asset::IsAnyLoading() {
  return _Loader && _Loader->IsAnyLoading();
}
bool Asset::IsLoading(const std::string& abName) {
  return _Loader && _Loader->IsLoading(Lower(abName));
}
bool Asset::HasAb(const std::string& abName) {
  return _Loader && _Loader->HasAb(Lower(abName));
}

std::shared_ptr<engine::AssetBundle> Asset::GetAssetBundle(const std::string& abName) {
  return _Loader ? _Loader->GetAssetBundle(Lower(abName)) : nullptr;
}

std::vector<std::string> Asset::GetLoadedABNames() {
  return _Loader ? _Loader->GetLoadedABNames() : std::vector<std::string>{};
}

void Asset::RegisterAB(const std::string& abName, std::shared_ptr<engine::AssetBundle> bundle) {
  if (_Loader) _Loader->RegisterAB(Lower(abName), std::move(bundle));
}

void Asset::Unload(const std::string& abName, bool unloadAllLoadedObjects) {
  if (_Loader) _Loader->Unload(Lower(abName), unloadAllLoadedObjects);
}

void Asset::LoadABAsync(const std::string& sAbName, Action callback, Action onFiald) {
  LoadABAsync(sAbName, false, std::move(callback), std::move(onFiald));
}

void Asset::LoadABAsync(const std::string& sAbName, bool isShowLoad, Action callback,
                        Action onFiald) {
  // Without a loader neither callback runs, so code that waits for one must start after Init has
  // made it.
  if (_Loader)
    _Loader->LoadABAsync(Lower(sAbName), isShowLoad, std::move(callback), std::move(onFiald));
}

void Asset::LoadABAsync(const std::vector<std::string>& abNames, Action callback, Action onFiald) {
  LoadABAsync(abNames, false, std::move(callback), std::move(onFiald));
}

void Asset::LoadABAsync(const std::vector<std::string>& abNames, bool isShowLoad, Action callback,
                        Action onFiald) {
  MultipleAbLoad::Start(abNames, isShowLoad, std::move(callback), std::move(onFiald));
}

// Taken by value because the routine can resume after the caller's string is gone.
engine::Routine Asset::LoadAb(std::string abName, bool isShowLoad) {
  std::vector<std::string> names;
  names.push_back(Lower(std::move(abName)));
  co_await LoadAb(std::move(names), isShowLoad);
}

engine::Routine Asset::LoadAb(std::vector<std::string> abNames, bool /*isShowLoad*/) {
  // The list form of LoadABAsync does not change case, so it is done here.
  for (auto& name : abNames) name = Lower(name);
  // The flag is tested before the first wait, so a load that is already complete costs no frame.
  auto wait = AssetAsyncYieid::LoadAb(abNames);
  // A plain loop: gcc 12 destroys a capturing WaitUntil temporary twice.
  while (!wait->isLoadOk) co_await engine::NextFrame();
}

engine::AssetRef Asset::LoadAssetRef(const std::string& abName, const std::string& assetName,
                                     engine::AssetType type) {
  // Uses abName as it comes; LoadAsset lower-cases it beforehand.
  return _Loader ? _Loader->LoadAsset(abName, assetName, type) : engine::AssetRef{};
}

// Removes the file and its "md5_" key together, so no MD5 stays behind for a file that is gone:
// "UI" clears the key "md5_ui". Without UnloadAb a bundle already in memory stays loaded.
void Asset::DeleteCacheAB(const std::string& abName, bool UnloadAb) {
  const std::string name = Lower(abName);
  if (auto path = AssetUtility::CachePath(name)) {
    // The error code keeps a failed removal from throwing, so the key is still deleted.
    std::error_code ec;
    std::filesystem::remove(*path, ec);
  }
  engine::PlayerPrefs::DeleteKey("md5_" + name);
  engine::PlayerPrefs::Save();
  if (UnloadAb) Unload(name, false);
}

}  // namespace Zelkor::Asset
