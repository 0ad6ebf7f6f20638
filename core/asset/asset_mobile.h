#pragma once
// The bundle loader: one request per bundle, at most maxReqCount running at
// once and the rest waiting in arrival order; loaded bundles stay until
// unloaded. Main thread only.
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/asset/ab_object.h"
#include "core/asset/asset_interface.h"
#include "core/asset/asset_request_base.h"
#include "engine/object.h"

namespace Zelkor::Asset {

class AssetMobile : public IAssetInterface {
 public:
  void Init() override;
  bool IsAnyLoading() override { return !_AssetRequests.empty(); }
  bool IsLoading(const std::string& sAbName) override { return _AssetRequests.count(sAbName) > 0; }
  bool HasAb(const std::string& abName) override { return FindLoaded(abName) != nullptr; }
  void LoadABAsync(const std::string& sAbName, Action onComplete, Action onFiald) override;
  void LoadABAsync(const std::string& sAbName, bool isShowLoad, Action onComplete,
                   Action onFiald) override;
  void LoadAB(const std::string& sAbName, Action onComplete, Action onFiald) override;
  engine::AssetRef LoadAsset(const std::string& sAbName, const std::string& assetName,
                             engine::AssetType type) override;
  void Unload(const std::string& sAbName, bool unloadAllLoadedObjects) override;
  void Update() override {}
  void EditorReLoadShader() {}
  // The names of the bundles in flight.
  std::vector<std::string> GetLoadedABNames() override;
  void RegisterAB(const std::string& abName, std::shared_ptr<engine::AssetBundle> bundle) override;
  std::shared_ptr<engine::AssetBundle> GetAssetBundle(const std::string& abName) override;

  static inline std::vector<engine::Ref<AssetRequestBase>> abReqQueue;
  static inline std::deque<engine::Ref<AssetRequestBase>> assetReqList;
  static inline int maxReqCount = 3;

 private:
  void AssetRequestDone(AssetRequestBase& request);
  // Starts waiting requests while the running queue has room.
  void StartWaiting();
  AssetRequestBase* MakeRequest();
  engine::Ref<ABObject>* FindLoaded(const std::string& name);
  engine::AssetRef FirstHit(const std::string& assetName, engine::AssetType type);

  std::map<std::string, engine::Ref<AssetRequestBase>> _AssetRequests;
  // In the order the bundles were loaded.
  std::vector<std::pair<std::string, engine::Ref<ABObject>>> _ABLoaded;
};

}  // namespace Zelkor::Asset
