/*
 * Turns asks for a bundle into requests and keeps what they bring in. LoadABAsync answers at once
 * for a loaded bundle, joins a request already under way, or makes a new one and queues it;
 * StartWaiting moves requests from assetReqList to abReqQueue and starts them. A finished request
 * comes back through AssetRequestDone, which frees its place, files the bundle in _ABLoaded and
 * runs the callbacks. LoadAsset then searches _ABLoaded. The two queues and the limit are static
 * and so shared between instances, while the request map and the loaded list belong to one.
 */
#include "core/asset/asset_mobile.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "core/asset/asset_config.h"
#include "core/asset/asset_request_app_remote.h"
#include "core/asset/asset_request_builtin.h"
#include "core/asset/asset_request_webgl.h"
#include "core/logging/log.h"
#include "engine/asset_bundle.h"
#include "engine/debug.h"
#include "engine/game_object.h"

namespace Zelkor::Asset {

using Request = AssetConfig::AssetRequestEnum;

// Reads requestType once for the limit: 200 running requests for built-in bundles, 3 for the
// others. A type set later leaves the limit as it is until Init runs again.
void AssetMobile::Init() {
  abReqQueue.clear();
  assetReqList.clear();
  maxReqCount = AssetConfig::requestType == Request::Builtin ? 200 : 3;
}

void AssetMobile::LoadABAsync(const std::string& sAbName, Action onComplete, Action onFiald) {
  LoadABAsync(sAbName, false, std::move(onComplete), std::move(onFiald));
}

void AssetMobile::LoadAB(const std::string& sAbName, Action onComplete, Action onFiald) {
  LoadABAsync(sAbName, false, std::move(onComplete), std::move(onFiald));
}

// Puts the request on an object of its own under one shared parent, made on first use. The random
// number is just a first name; Create renames the object to the bundle.
AssetRequestBase* AssetMobile::MakeRequest() {
  engine::GameObject* parent = engine::GameObject::Find("[AssetRequest]");
  if (!parent) {
    parent = engine::GameObject::Create("[AssetRequest]");
    engine::DontDestroyOnLoad(parent);
  }
  static std::mt19937 rng{std::random_device{}()};
  std::uniform_int_distribution<int> number(10000, 99999998);
  engine::GameObject* holder = engine::GameObject::Create(std::to_string(number(rng)), parent);
  switch (AssetConfig::requestType) {
    case Request::Builtin:
      return holder->AddComponent<AssetRequest_Builtin>();
    case Request::Remote:
      return holder->AddComponent<AssetRequest_AppRemote>();
    case Request::Webgl:
    case Request::Webgl_douyin:
    case Request::Webgl_weixin:
      return holder->AddComponent<AssetRequest_WebGL>();
  }
  engine::Destroy(holder);
  return nullptr;
}

void AssetMobile::LoadABAsync(const std::string& sAbName, bool isShowLoad, Action onComplete,
                              Action onFiald) {
  if (HasAb(sAbName)) {
    if (onComplete) onComplete();
    return;
  }
  if (auto it = _AssetRequests.find(sAbName); it != _AssetRequests.end() && it->second) {
    AssetRequestBase& request = *it->second;
    // The running request calls everyone who asked.
    if (onComplete) {
      // Wraps the earlier callback, so callers run in the order they asked: after A, B and C the
      // request holds ((A, B), C).
      request.onComplete = [first = std::move(request.onComplete), next = std::move(onComplete)] {
        if (first) first();
        next();
      };
    }
    if (onFiald) {
      request.onFiald = [first = std::move(request.onFiald), next = std::move(onFiald)] {
        if (first) first();
        next();
      };
    }
    engine::Debug::Log("==" + sAbName + " 正在加载中...");
    return;
  }
  if (!AssetConfig::ABNameMap) {
    Log::e("未发现 AB:[" + sAbName + "]的映射文件");
    return;
  }
  AssetRequestBase* request = MakeRequest();
  if (!request) return;
  request->Create(sAbName, isShowLoad, std::move(onComplete), std::move(onFiald));
  // Set before StartWaiting, which may call LoadAB at once. Done marks the request finished even
  // with no OnDone, so a hook added later could miss the report.
  request->OnDone = [this](AssetRequestBase& done) { AssetRequestDone(done); };
  _AssetRequests[sAbName] = request;
  assetReqList.push_back(request);
  StartWaiting();
}

// With a limit of 3 and five requests, three run and two wait until AssetRequestDone frees a
// place.
void AssetMobile::StartWaiting() {
  while (!assetReqList.empty() && static_cast<int>(abReqQueue.size()) < maxReqCount) {
    engine::Ref<AssetRequestBase> next = assetReqList.front();
    assetReqList.pop_front();
    if (!next) continue;
    abReqQueue.push_back(next);
    next->LoadAB();
  }
}

void AssetMobile::AssetRequestDone(AssetRequestBase& request) {
  const std::string name = request.abName;
  std::erase_if(abReqQueue,
                [&](const engine::Ref<AssetRequestBase>& r) { return !r || r.get() == &request; });
  if (auto it = _AssetRequests.find(name);
      it != _AssetRequests.end() && it->second.get() == &request) {
    _AssetRequests.erase(it);
  }
  StartWaiting();
  std::shared_ptr<engine::AssetBundle> bundle = request.assetBundle();
  if (!bundle) {
    Log::e("==AssetBundle [" + name + "] 未能加载成功!");
    request.OnComplete();
    return;
  }
  // Filed before the callbacks run, so they can already find the bundle with HasAb or LoadAsset.
  _ABLoaded.emplace_back(name, ABObject::Create(name, bundle));
  request.OnComplete();
  if (AssetConfig::ShowLog) {
    engine::Debug::Log(fmt::format("AssetBundle:[{0}] 加载成功 耗时:{1}ms", name, request.useTime));
  }
}

// The pointer goes into _ABLoaded and holds only until an entry is added or removed.
engine::Ref<ABObject>* AssetMobile::FindLoaded(const std::string& name) {
  for (auto& [loaded, object] : _ABLoaded)
    if (loaded == name) return &object;
  return nullptr;
}

// The bundle loaded first wins when several hold the same name and type.
engine::AssetRef AssetMobile::FirstHit(const std::string& assetName, engine::AssetType type) {
  for (auto& [loaded, object] : _ABLoaded) {
    if (!object) continue;
    if (auto asset = object->LoadAsset(assetName, type)) return asset;
  }
  return {};
}

// Tries the named bundle, then the other loaded ones, so an asset that sits in another bundle is
// still found. For a bundle that is not loaded, the error is logged only when that search finds
// nothing.
engine::AssetRef AssetMobile::LoadAsset(const std::string& sAbName, const std::string& assetName,
                                        engine::AssetType type) {
  try {
    if (assetName.empty()) {
      Log::e("==加载的资源名称为[空]");
      return {};
    }
    if (auto* loaded = FindLoaded(sAbName)) {
      if (!*loaded) {
        Log::e("==AB[" + sAbName + "]未加载");
        return {};
      }
      if (auto asset = (*loaded)->LoadAsset(assetName, type)) return asset;
      return FirstHit(assetName, type);
    }
    if (auto asset = FirstHit(assetName, type)) return asset;
    Log::e("==AB 资源[" + sAbName + "]还未加载!");
    return {};
  } catch (const std::exception& e) {
    Log::e("==LoadAsset ABName:[" + sAbName + "] AssetName:[" + assetName + "]  Error:" + e.what());
    return {};
  }
}

void AssetMobile::Unload(const std::string& sAbName, bool unloadAllLoadedObjects) {
  auto it = std::find_if(_ABLoaded.begin(), _ABLoaded.end(),
                         [&](const auto& e) { return e.first == sAbName; });
  if (it == _ABLoaded.end()) return;
  if (it->second) it->second->Unload(unloadAllLoadedObjects);
  _ABLoaded.erase(it);
}

std::vector<std::string> AssetMobile::GetLoadedABNames() {
  std::vector<std::string> names;
  for (const auto& [name, request] : _AssetRequests) names.push_back(name);
  return names;
}

// A known name keeps its place in the list, and with it its rank in FirstHit; a new one goes last.
void AssetMobile::RegisterAB(const std::string& abName,
                             std::shared_ptr<engine::AssetBundle> bundle) {
  if (auto* loaded = FindLoaded(abName)) {
    *loaded = ABObject::Create(abName, std::move(bundle));
    return;
  }
  _ABLoaded.emplace_back(abName, ABObject::Create(abName, std::move(bundle)));
}

std::shared_ptr<engine::AssetBundle> AssetMobile::GetAssetBundle(const std::string& abName) {
  auto* loaded = FindLoaded(abName);
  return loaded && *loaded ? (*loaded)->bundle : nullptr;
}

}  // namespace Zelkor::Asset
