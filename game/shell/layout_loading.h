#pragma once
// Layouts kept as text assets in the bundles, parsed for instantiating.
#include <memory>
#include <string>

#include "engine/asset.h"
#include "engine/layout.h"

// The layout in the text asset, or null with an error log naming it.
std::shared_ptr<const engine::Layout> ParseLayoutAsset(const engine::AssetRef& asset,
                                                       const std::string& name);
// Loads and parses `name` from the bundle at once.
std::shared_ptr<const engine::Layout> LoadLayout(const std::string& bundle,
                                                 const std::string& name);
// The sprites and fonts of layouts: looked up in the open bundles.
const engine::LayoutAssets& BundleLayoutAssets();
