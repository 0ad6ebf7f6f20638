/*
 * Carries the part of a bundle load that the sources share: names and MD5 from the config, the
 * waiting routine, and the report at the end. A load ends in Done, which calls OnDone; the loader
 * then calls OnComplete to clean up and run the callbacks.
 */
#include "core/asset/asset_request_base.h"

#include "core/asset/asset.h"
#include "core/asset/asset_config.h"
#include "core/asset/asset_utility.h"
#include "core/logging/log.h"
#include "engine/asset_bundle.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/guard.h"

namespace Zelkor::Asset {

ZK_REGISTER_COMPONENT(AssetRequestBase);

void AssetRequestBase::Create(const std::string& name, bool showLoad,
                              std::function<void()> complete, std::function<void()> failed) {
  abName = name;
  if (gameObject()) gameObject()->set_name(name);
  isShowLoad = showLoad;
  if (complete) onComplete = std::move(complete);
  if (failed) onFiald = std::move(failed);
  if (const auto* config = AssetConfig::GetAbConfig(name)) {
    realName = config->RealName;
    if (!config->Md5.empty()) md5 = config->Md5;
  } else {
    realName = name;
  }
}

void AssetRequestBase::OnComplete() {
  if (gameObject()) engine::Destroy(gameObject());
  // Runs as well for requests that never called OnShowResLoad, such as built-in ones.
  if (Asset::OnHideResLoad) Asset::OnHideResLoad(isShowLoad);
  if (onComplete) onComplete();
}

void AssetRequestBase::OnFiald() {
  if (gameObject()) engine::Destroy(gameObject());
  if (Asset::OnHideResLoad) Asset::OnHideResLoad(isShowLoad);
  if (!onFiald) return;
  try {
    onFiald();
  } catch (const std::exception& e) {
    Log::e(e.what());
  }
}

void AssetRequestBase::SetUseTime() {
  useTime = AssetUtility::NowTime() - startTime;
}

void AssetRequestBase::Log(const std::string& message) const {
  if (AssetConfig::ShowLog) engine::Debug::Log(message);
}

void AssetRequestBase::Start() {
  StartCor();
}

void AssetRequestBase::StartCor() {
  if (failed_) {
    // A failed request only waits a frame to report.
    StopCoroutine("IWait");
    // Called by its qualified name to skip the override, which would use a request pointer that
    // may be null here.
    StartCoroutine(AssetRequestBase::IWait(), "IWait");
    return;
  }
  if (!CanWait()) return;
  // Start can come after LoadAB has begun waiting; stopping first keeps one routine per request.
  StopCoroutine("IWait");
  StartCoroutine(IWait(), "IWait");
}

engine::Routine AssetRequestBase::IWait() {
  co_await engine::NextFrame();
  Done();
}

// Waits a frame so that OnDone does not run inside LoadAB, while StartWaiting is still in its
// loop.
void AssetRequestBase::FailSoon(const std::string& why) {
  Log::e("AssetRequest", "[" + abName + "] " + why);
  failed_ = true;
  _assetBundle.reset();
  startTime = AssetUtility::NowTime();
  StartCor();
}

void AssetRequestBase::Done() {
  if (done_) return;
  done_ = true;
  if (OnDone) OnDone(*this);
}

}  // namespace Zelkor::Asset
