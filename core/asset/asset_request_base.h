#pragma once
// One bundle load, on a scene object of its own under "[AssetRequest]".
// The loader calls Create, then LoadAB when a place in the running queue is
// free; the request calls OnDone once, with or without a bundle.
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"

namespace engine {
class AssetBundle;
}

namespace Zelkor::Asset {

class AssetRequestBase : public engine::Behaviour {
  ZK_COMPONENT(AssetRequestBase, engine::Behaviour)
 public:
  virtual void Create(const std::string& name, bool showLoad, std::function<void()> complete,
                      std::function<void()> failed);
  virtual std::shared_ptr<engine::AssetBundle> assetBundle() { return nullptr; }
  virtual bool isDone() { return false; }
  virtual bool isError() { return false; }
  virtual void LoadAB() {}
  virtual void ReLoad() {}

  // Destroys the request's object, tells the loading screen, then runs the
  // completion callback.
  void OnComplete();
  void OnFiald();
  void SetUseTime();
  void Log(const std::string& message) const;
  void Start() override;

  std::string abName;
  std::string realName;
  std::string md5;
  std::function<void()> onComplete;
  std::function<void()> onFiald;
  std::function<void(AssetRequestBase&)> OnDone;
  double useTime = 0;
  double startTime = 0;
  bool isShowLoad = false;
  int state = -1;
  std::shared_ptr<engine::AssetBundle> _assetBundle;
  bool isCanReLoad = false;

 protected:
  // Restarts the waiting routine "IWait" when the request is under way.
  void StartCor();
  virtual bool CanWait() const { return false; }
  virtual engine::Routine IWait();
  // Ends the request on a later frame as a failed load.
  void FailSoon(const std::string& why);
  // Hands the request to the loader, once.
  void Done();
  bool failed_ = false;

 private:
  bool done_ = false;
};

}  // namespace Zelkor::Asset
