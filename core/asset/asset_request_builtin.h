#pragma once
// Loads a bundle shipped with the program, from the streaming folder (or,
// in app-bundle builds, from the store's asset pack).
#include <memory>
#include <optional>
#include <string>

#include "core/asset/asset_request_base.h"

namespace engine {
class AssetBundleCreateRequest;
}

namespace Zelkor::Asset {

class AssetRequest_Builtin : public AssetRequestBase {
  ZK_COMPONENT(AssetRequest_Builtin, AssetRequestBase)
 public:
  // Asks for the asset pack "pack" in app-bundle builds.
  static engine::Routine LoadGoogleAppBundlePack();
  // Folder of the retrieved asset pack; none when there is none.
  static inline std::optional<std::string> playAssetPackRequest;

  std::shared_ptr<engine::AssetBundle> assetBundle() override { return _assetBundle; }
  bool isDone() override;
  bool isError() override { return !abRequest; }
  void LoadAB() override;

  std::shared_ptr<engine::AssetBundleCreateRequest> abRequest;

 protected:
  bool CanWait() const override { return abRequest && startTime > 0; }
  engine::Routine IWait() override;
};

}  // namespace Zelkor::Asset
