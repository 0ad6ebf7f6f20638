/*
 * Fetches a bundle's bytes from a local file or the bundle server and opens them from memory.
 * Create settles the address and notes whether it is a server's, LoadAB sends, and IWait waits,
 * retries a failed fetch through ReLoad, checks the MD5 and calls Done. If Create refuses the
 * address, webRequest stays null and LoadAB ends in FailSoon.
 */
#include "core/asset/asset_request_webgl.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "core/asset/asset.h"
#include "core/asset/asset_config.h"
#include "core/asset/asset_utility.h"
#include "core/logging/log.h"
#include "engine/application.h"
#include "engine/asset_bundle.h"

namespace Zelkor::Asset {

ZK_REGISTER_COMPONENT(AssetRequest_WebGL);

namespace {

// An absolute path frees the address from the working directory. With an error code passed, a
// failure gives an empty path in place of a filesystem exception.
std::string FileUrl(const std::string& path) {
  std::error_code ec;
  return "file://" + std::filesystem::absolute(path, ec).string();
}

}  // namespace

void AssetRequest_WebGL::Create(const std::string& name, bool showLoad,
                                std::function<void()> complete, std::function<void()> failed) {
  AssetRequestBase::Create(name, showLoad, std::move(complete), std::move(failed));
  std::string url;
  if (AssetConfig::requestType == AssetConfig::AssetRequestEnum::Webgl_weixin) {
    url = FileUrl(AssetUtility::GetAbPath(realName));
  } else if (AssetConfig::cdnUrl_AppRemote.empty()) {
    url = FileUrl(engine::Application::streamingAssetsPath() + "/WebGL/" + realName);
  } else {
    url = AssetConfig::cdnUrl_AppRemote + "/StreamingAssets";
    if (auto platform = AssetUtility::GetPlatformName()) url += "/" + *platform;
    url += "/" + realName;
    // Only server downloads must match an MD5; local files skip the check in IWait.
    fromServer_ = true;
  }
  if (!BundleDownload::IsAllowedAddress(url)) {
    Log::e("AssetRequest_WebGL", "bundle server must use https: " + AssetConfig::cdnUrl_AppRemote);
    return;
  }
  webRequest = std::make_unique<BundleDownload>(url, 30);
}

void AssetRequest_WebGL::LoadAB() {
  if (!webRequest || state != -1) {
    FailSoon("no address to load from");
    return;
  }
  Log("AssetRequest_WebGL->开始加载AB->:" + abName);
  webRequest->Send();
  startTime = AssetUtility::NowTime();
  StartCor();
  if (Asset::OnShowResLoad) Asset::OnShowResLoad(isShowLoad);
}

bool AssetRequest_WebGL::isDone() {
  if (!webRequest) return false;
  return webRequest->isDone();
}

bool AssetRequest_WebGL::isError() {
  return !webRequest || (webRequest->isDone() && !webRequest->outcome()->ok);
}

// With reLoadCount at 3, a fetch that keeps failing is sent four times: once by LoadAB and three
// times here. startTime is left alone, so useTime covers the earlier tries too.
void AssetRequest_WebGL::ReLoad() {
  if (!webRequest || reLoadCount <= 0) return;
  --reLoadCount;
  isCanReLoad = reLoadCount > 0;
  auto url = webRequest->url();
  webRequest = std::make_unique<BundleDownload>(url, 30);
  webRequest->Send();
  StartCor();
  if (Asset::OnShowResLoad) Asset::OnShowResLoad(isShowLoad);
}

engine::Routine AssetRequest_WebGL::IWait() {
  while (!webRequest->isDone()) co_await engine::NextFrame();
  if (isError()) {
    // A failed fetch is tried again while its budget lasts.
    if (reLoadCount > 0) {
      ReLoad();
      // The routine that ReLoad started takes over; going on would report the request as done.
      co_return;
    }
  } else {
    const std::string& bytes = webRequest->outcome()->bytes;
    std::string expected = md5;
    for (char& c : expected) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // An empty MD5 counts as a mismatch, and a mismatch is not retried: _assetBundle stays null
    // and the loader logs the failure.
    if (fromServer_ && (expected.empty() || BundleDownload::Md5Hex(bytes) != expected)) {
      Log::e("AssetRequest_WebGL", "[" + abName + "] download does not match its MD5, not loaded");
    } else {
      _assetBundle = engine::AssetBundle::LoadFromMemory(bytes, webRequest->url());
    }
  }
  SetUseTime();
  Done();
}

}  // namespace Zelkor::Asset
