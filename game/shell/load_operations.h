#pragma once
// Waitable loads handed out by the bundle manager. A routine can wait on
// one (`auto down = [op] { return op->IsDown(); }; co_await
// engine::WaitUntil(down);` — named, see engine/routine.h) or a caller can
// poll IsDown().
#include <functional>
#include <memory>
#include <string>

#include "engine/asset.h"
#include "engine/asset_bundle_requests.h"

using LoadFinishCallBack = std::function<void(const engine::AssetRef& Asset)>;

class LoadOperationBase {
 public:
  virtual ~LoadOperationBase() = default;
  // The sequence's value while waited on: the progress.
  virtual float Current() { return GetPrograss(); }
  // True while the operation is not finished, so a waiting routine goes on.
  virtual bool MoveNext() { return !IsDown(); }
  virtual void Reset() {}
  virtual bool IsDown() = 0;
  virtual float GetPrograss() = 0;
};

class LoadAssetOperationBase : public LoadOperationBase {
 public:
  virtual engine::AssetRef GetAssetRef() = 0;
  template <class T>
  std::shared_ptr<T> GetAsset() {
    return GetAssetRef().template As<T>();
  }
};

class LoadAssetOperation : public LoadAssetOperationBase {
 public:
  explicit LoadAssetOperation(std::shared_ptr<engine::AssetBundleRequest> Request)
      : m_Request(std::move(Request)) {}
  LoadAssetOperation(std::shared_ptr<engine::AssetBundleRequest> Request,
                     LoadFinishCallBack CallBack)
      : m_Request(std::move(Request)), m_CallBack(std::move(CallBack)) {}

  float GetPrograss() override { return m_Request ? m_Request->progress() : 1.0f; }
  // The callback runs once, on the first poll that sees the request done;
  // later polls only answer true.
  bool IsDown() override;
  engine::AssetRef GetAssetRef() override;

 private:
  std::shared_ptr<engine::AssetBundleRequest> m_Request;
  LoadFinishCallBack m_CallBack;
  bool m_CallBackDone = false;
};
