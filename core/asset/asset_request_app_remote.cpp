/*
 * Picks a source for a bundle and follows the load to its end. Create prepares the download
 * address, LoadAB tries the cached file, the packaged file and the server in that order, and IWait
 * polls isDone each frame. assetBundle then takes the result of the file load, or passes
 * downloaded bytes to KeepDownload, before Done hands the request to the loader. The "md5_"
 * preference ties a cached file to the configured MD5 it was checked against.
 */
#include "core/asset/asset_request_app_remote.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "core/asset/asset.h"
#include "core/asset/asset_config.h"
#include "core/asset/asset_utility.h"
#include "core/logging/log.h"
#include "engine/asset_bundle.h"
#include "engine/asset_bundle_requests.h"
#include "engine/debug.h"
#include "engine/file_io.h"
#include "engine/player_prefs.h"

namespace fs = std::filesystem;

namespace Zelkor::Asset {

ZK_REGISTER_COMPONENT(AssetRequest_AppRemote);

void AssetRequest_AppRemote::Create(const std::string& name, bool showLoad,
                                    std::function<void()> complete, std::function<void()> failed) {
  AssetRequestBase::Create(name, showLoad, std::move(complete), std::move(failed));
  std::string url = AssetConfig::cdnUrl_AppRemote + "/StreamingAssets";
  if (auto platform = AssetUtility::GetPlatformName()) url += "/" + *platform;
  url += "/" + realName;
  // A refused address leaves webRequest null; LoadAB can still use a local copy and otherwise ends
  // in FailSoon.
  if (!BundleDownload::IsAllowedAddress(url)) {
    Log::e("AssetRequest_AppRemote",
           "bundle server must use https: " + AssetConfig::cdnUrl_AppRemote);
    return;
  }
  webRequest = std::make_unique<BundleDownload>(url, 30);
}

void AssetRequest_AppRemote::LoadAB() {
  const std::string stored = engine::PlayerPrefs::GetString("md5_" + abName, "");
  // With no configured MD5, a local copy is taken as it is. With one configured and nothing stored
  // yet, changed is true and both local copies are passed over for the server.
  const bool changed = !md5.empty() && md5 != stored;
  // The cache file goes by abName, not realName, so a new download replaces the older one.
  const auto cached = AssetUtility::CachePath(abName);
  std::error_code ec;
  if (cached && fs::is_regular_file(*cached, ec) && !changed) {
    webRequest.reset();
    Log("AssetRequest_AppRemote->开始加载缓存AB:" + *cached);
    LoadLocalAb(*cached);
    StartCor();
    return;
  }
  const std::string packaged = AssetUtility::GetAbPath(abName);
  if (fs::is_regular_file(packaged, ec) && !changed) {
    Log("AssetRequest_AppRemote->开始加载内部AB:" + packaged);
    LoadLocalAb(packaged);
    StartCor();
    return;
  }
  if (webRequest && state == -1) {
    Log("AssetRequest_AppRemote->开始加载远端AB:" + realName);
    webRequest->Send();
    // Must be set before StartCor: CanWait asks for a startTime above zero, and without a routine
    // the request would not report.
    startTime = AssetUtility::NowTime();
    StartCor();
    if (Asset::OnShowResLoad) Asset::OnShowResLoad(isShowLoad);
    return;
  }
  FailSoon("no copy to load and no server to fetch it from");
}

void AssetRequest_AppRemote::LoadLocalAb(const std::string& abPath) {
  startTime = AssetUtility::NowTime();
  abRequest = engine::AssetBundle::LoadFromFileAsync(abPath);
}

bool AssetRequest_AppRemote::isDone() {
  if (abRequest) return abRequest->isDone();
  if (!webRequest) return false;
  // A failed download is dropped by the first call that sees it, which returns true; a later call
  // returns false, and isError reads the null webRequest as the error.
  if (webRequest->isDone() && !webRequest->outcome()->ok) {
    downloadFailed_ = true;
    webRequest.reset();
    return true;
  }
  return webRequest->isDone();
}

bool AssetRequest_AppRemote::isError() {
  if (abRequest) return false;
  if (!webRequest) return true;
  if (webRequest->isDone() && !webRequest->outcome()->ok) {
    downloadFailed_ = true;
    webRequest.reset();
    return true;
  }
  return false;
}

std::shared_ptr<engine::AssetBundle> AssetRequest_AppRemote::assetBundle() {
  if (_assetBundle) return _assetBundle;
  if (abRequest && abRequest->isDone()) {
    _assetBundle = abRequest->assetBundle();
    SetUseTime();
    return _assetBundle;
  }
  if (webRequest && webRequest->isDone() && webRequest->outcome()->ok) {
    _assetBundle = KeepDownload(webRequest->outcome()->bytes);
    // Dropped only after KeepDownload has used its bytes. AssetRequestDone calls this method
    // again, and a rejected download must not be checked twice.
    webRequest.reset();
    SetUseTime();
  }
  return _assetBundle;
}

std::shared_ptr<engine::AssetBundle> AssetRequest_AppRemote::KeepDownload(
    const std::string& bytes) {
  // Nothing unverified is stored or opened: a missing or different MD5
  // fails the load and leaves any earlier copy as it was.
  std::string expected = md5;
  // Lets the configured digits be upper case. The cast is needed because tolower is undefined for
  // negative char values.
  for (char& c : expected) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (expected.empty() || BundleDownload::Md5Hex(bytes) != expected) {
    Log::e("AssetRequest_AppRemote", "[" + abName + "] download does not match its MD5, not kept");
    return nullptr;
  }
  const auto path = AssetUtility::CachePath(abName);
  if (!path) {
    Log::e("AssetRequest_AppRemote", "[" + abName + "] is no file name for the cache");
    return nullptr;
  }
  std::error_code ec;
  fs::create_directories(fs::path(*path).parent_path(), ec);
  if (!engine::WriteFileAtomic(*path, bytes)) {
    Log::e("AssetRequest_AppRemote", "cannot write " + *path);
    return nullptr;
  }
  Log("资源保存成功!" + *path);
  // Stored after the file is written, so a failed write records nothing. The configured spelling
  // is kept because LoadAB compares without folding case.
  engine::PlayerPrefs::SetString("md5_" + abName, md5);
  return engine::AssetBundle::LoadFromFile(*path);
}

void AssetRequest_AppRemote::ReLoad() {
  if (!webRequest || reLoadCount <= 0) return;
  --reLoadCount;
  isCanReLoad = reLoadCount > 0;
  auto url = webRequest->url();
  webRequest = std::make_unique<BundleDownload>(url, 30);
  webRequest->Send();
  StartCor();
}

engine::Routine AssetRequest_AppRemote::IWait() {
  while (!isDone()) co_await engine::NextFrame();
  if (isError() && isCanReLoad) {
    state = -1;
    ReLoad();
    co_return;
  }
  assetBundle();
  SetUseTime();
  Done();
}

}  // namespace Zelkor::Asset
