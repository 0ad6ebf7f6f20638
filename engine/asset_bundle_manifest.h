#pragma once
// Every bundle's name and dependencies, from the manifest bundle.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/asset.h"

namespace engine {

class AssetBundleManifest final : public Asset {
 public:
  static constexpr AssetType kType = AssetType::AssetBundleManifest;
  // nullptr with `error` set when the document is malformed.
  static std::shared_ptr<AssetBundleManifest> Parse(const std::string& json, std::string* error);

  AssetType assetType() const override { return kType; }
  std::vector<std::string> GetAllAssetBundles() const { return order_; }
  std::vector<std::string> GetDirectDependencies(const std::string& bundle) const;
  // Every level, each bundle once, dependencies of a dependency first.
  std::vector<std::string> GetAllDependencies(const std::string& bundle) const;

 private:
  std::vector<std::string> order_;
  std::map<std::string, std::vector<std::string>> deps_;
};

}  // namespace engine
