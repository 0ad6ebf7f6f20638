/*
 * Opens a bundle file that came with the program and waits for it frame by frame. LoadAB picks the
 * folder, the asset pack's in app-bundle builds and the streaming one otherwise, and IWait stores
 * the result for the loader. In app-bundle builds playAssetPackRequest must be set, or the load
 * ends in FailSoon.
 */
#include "core/asset/asset_request_builtin.h"

#include <fmt/format.h>

#include "core/asset/asset_utility.h"
#include "core/build_setting.h"
#include "core/logging/log.h"
#include "engine/asset_bundle.h"
#include "engine/asset_bundle_requests.h"
#include "engine/debug.h"

namespace Zelkor::Asset {

ZK_REGISTER_COMPONENT(AssetRequest_Builtin);

engine::Routine AssetRequest_Builtin::LoadGoogleAppBundlePack() {
  if (!Zelkor::Core::BuildSetting::IsAppBundle()) {
    engine::Debug::Log("====is not aab");
    co_await engine::NextFrame();
    co_return;
  }
  // This program has no store delivery service: the pack never arrives, and
  // built-in loads then fail instead of waiting for it.
  Log::e(fmt::format("==Couldn't load google bundle {0} : {1}", "pack", "PackUnavailable"));
  playAssetPackRequest.reset();
  co_await engine::NextFrame();
}

// Stays false for a load that ended without a bundle, so IWait polls abRequest itself and can
// still report the failure.
bool AssetRequest_Builtin::isDone() {
  if (!abRequest || !abRequest->isDone() || !abRequest->assetBundle()) return false;
  if (useTime <= 0) SetUseTime();
  return true;
}

void AssetRequest_Builtin::LoadAB() {
  Log("AssetRequest_Builtin->开始加载AB:" + realName);
  if (Zelkor::Core::BuildSetting::IsAppBundle()) {
    if (!playAssetPackRequest) {
      FailSoon("the asset pack is missing");
      return;
    }
    startTime = AssetUtility::NowTime();
    abRequest = engine::AssetBundle::LoadFromFileAsync(*playAssetPackRequest + "/" + realName);
    StartCor();
    return;
  }
  // Set before StartCor, since CanWait needs startTime above zero.
  startTime = AssetUtility::NowTime();
  abRequest = engine::AssetBundle::LoadFromFileAsync(AssetUtility::GetAbPath(realName));
  StartCor();
}

engine::Routine AssetRequest_Builtin::IWait() {
  while (!abRequest->isDone()) co_await engine::NextFrame();
  _assetBundle = abRequest->assetBundle();
  SetUseTime();
  Done();
}

}  // namespace Zelkor::Asset
