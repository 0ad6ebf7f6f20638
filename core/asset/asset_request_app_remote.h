#pragma once
// Loads a bundle from the download cache, from the program's own copy, or
// from the bundle server, by the bundle's MD5: a configured MD5 that differs
// from the one stored with the cached file means a fresh download. A
// download is kept (and loaded) only when its bytes match that MD5.
#include <memory>
#include <optional>
#include <string>

#include "core/asset/asset_request_base.h"
#include "core/asset/bundle_download.h"

namespace engine {
class AssetBundleCreateRequest;
}

namespace Zelkor::Asset {

class AssetRequest_AppRemote : public AssetRequestBase {
  ZK_COMPONENT(AssetRequest_AppRemote, AssetRequestBase)
 public:
  void Create(const std::string& name, bool showLoad, std::function<void()> complete,
              std::function<void()> failed) override;
  std::shared_ptr<engine::AssetBundle> assetBundle() override;
  bool isDone() override;
  bool isError() override;
  void LoadAB() override;
  void ReLoad() override;
  // Starts a file load of `abPath`.
  void LoadLocalAb(const std::string& abPath);

  std::shared_ptr<engine::AssetBundleCreateRequest> abRequest;
  std::unique_ptr<BundleDownload> webRequest;
  int reLoadCount = 1;

 protected:
  bool CanWait() const override { return (webRequest || abRequest) && startTime > 0; }
  engine::Routine IWait() override;

 private:
  // Checks, stores and opens the downloaded bytes.
  std::shared_ptr<engine::AssetBundle> KeepDownload(const std::string& bytes);
  bool downloadFailed_ = false;
};

}  // namespace Zelkor::Asset
