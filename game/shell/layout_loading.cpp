#include "game/shell/layout_loading.h"

#include <vector>

#include "engine/debug.h"
#include "engine/font.h"
#include "engine/sprite.h"
#include "engine/text_asset.h"
#include "game/shell/asset_bundle_manager.h"

std::shared_ptr<const engine::Layout> ParseLayoutAsset(const engine::AssetRef& asset,
                                                       const std::string& name) {
  auto text = asset.As<engine::TextAsset>();
  if (!text) {
    engine::Debug::LogError("layout '" + name + "' is missing");
    return nullptr;
  }
  std::string error;
  auto layout = engine::Layout::Parse(text->text(), name, &error);
  if (!layout) engine::Debug::LogError(error);
  return layout;
}

std::shared_ptr<const engine::Layout> LoadLayout(const std::string& bundle,
                                                 const std::string& name) {
  auto asset =
      AssetBundleManager::Instance().LoadAssetRef(bundle, name, engine::AssetType::TextAsset);
  return ParseLayoutAsset(asset, name);
}

const engine::LayoutAssets& BundleLayoutAssets() {
  static const engine::LayoutAssets assets = [] {
    engine::LayoutAssets a;
    // Shared sprites first, then the case bundles that are open.
    a.sprite = [](const std::string& name) -> std::shared_ptr<engine::Sprite> {
      auto& abm = AssetBundleManager::Instance();
      for (const char* bundle : {"commtex", "prefabs", "others"}) {
        std::shared_ptr<LoadedAssetBundle> loaded;
        if (!abm.GetLoadedAssetBundle(bundle, loaded) || !loaded->assetBundle()) continue;
        if (!loaded->assetBundle()->Contains(name)) continue;
        if (auto s = loaded->assetBundle()->LoadAsset<engine::Sprite>(name)) return s;
      }
      return nullptr;
    };
    a.font = [](const std::string& name) -> std::shared_ptr<engine::Font> {
      std::shared_ptr<LoadedAssetBundle> loaded;
      auto& abm = AssetBundleManager::Instance();
      if (abm.GetLoadedAssetBundle("commtex", loaded) && loaded->assetBundle() &&
          loaded->assetBundle()->Contains(name))
        return loaded->assetBundle()->LoadAsset<engine::Font>(name);
      return nullptr;
    };
    return a;
  }();
  return assets;
}
