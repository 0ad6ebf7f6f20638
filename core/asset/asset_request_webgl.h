#pragma once
// Loads a bundle for the web builds: fetched from its address (a local
// file, or the bundle server), checked against its MD5 when it came from a
// server, then opened from memory.
#include <memory>
#include <string>

#include "core/asset/asset_request_base.h"
#include "core/asset/bundle_download.h"

namespace Zelkor::Asset {

class AssetRequest_WebGL : public AssetRequestBase {
  ZK_COMPONENT(AssetRequest_WebGL, AssetRequestBase)
 public:
  void Create(const std::string& name, bool showLoad, std::function<void()> complete,
              std::function<void()> failed) override;
  std::shared_ptr<engine::AssetBundle> assetBundle() override { return _assetBundle; }
  bool isDone() override;
  bool isError() override;
  void LoadAB() override;
  void ReLoad() override;

  std::unique_ptr<BundleDownload> webRequest;
  int reLoadCount = 3;

 protected:
  bool CanWait() const override { return webRequest && startTime > 0; }
  engine::Routine IWait() override;

 private:
  bool fromServer_ = false;
};

}  // namespace Zelkor::Asset
