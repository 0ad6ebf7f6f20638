/*
 * Turns text assets into parsed layouts and supplies the lookups that find their sprites and fonts
 * by name. LoadLayout fetches the asset through the bundle manager and passes it to
 * ParseLayoutAsset, which logs a failure and returns null. The lookups search only bundles that
 * are already loaded, in a fixed order, and never open one, so a case's bundles must be open
 * before its layout is instantiated.
 */
#include "game/shell/layout_loading.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/debug.h"
#include "engine/font.h"
#include "engine/sprite.h"
#include "engine/text_asset.h"
#include "game/shell/asset_bundle_manager.h"
#include "game/state/mission_name.h"

std::shared_ptr<const engine::Layout> ParseLayoutAsset(const engine::AssetRef& asset,
                                                       const std::string& name) {
  // Null when there is no asset or it is not a text asset; both are logged as missing.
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

namespace {

std::shared_ptr<engine::Sprite> SpriteIn(const std::string& bundle, const std::string& name) {
  std::shared_ptr<LoadedAssetBundle> loaded;
  // The order matters: each test guards the next, and LoadAsset is reached only for a name the
  // bundle contains.
  if (!AssetBundleManager::Instance().GetLoadedAssetBundle(bundle, loaded) ||
      !loaded->assetBundle() || !loaded->assetBundle()->Contains(name))
    return nullptr;
  return loaded->assetBundle()->LoadAsset<engine::Sprite>(name);
}

// A case's layout bundle and its pictures' bundle, as the case's opening
// names them: "mission1prefabs" and "mission1" for Mission1.
std::vector<std::string> CaseBundleNames() {
  std::vector<std::string> names;
  for (int m = static_cast<int>(MissionName::Mission1);
       m <= static_cast<int>(MissionName::Mission10); ++m) {
    std::string stem = MissionNameText(m);
    // The unsigned char parameter keeps tolower defined for bytes above 127, which may be negative
    // as plain char.
    std::transform(stem.begin(), stem.end(), stem.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    names.push_back(stem + "prefabs");
    names.push_back(stem);
  }
  return names;
}

}  // namespace

const engine::LayoutAssets& BundleLayoutAssets() {
  // Built once and shared. The lambdas capture nothing and ask the bundle manager on each call, so
  // bundles opened later are found too.
  static const engine::LayoutAssets assets = [] {
    engine::LayoutAssets a;
    // Shared sprites first, then those of the case bundles that are open.
    a.sprite = [](const std::string& name) -> std::shared_ptr<engine::Sprite> {
      // The first hit wins: a name present in both "commtex" and a case bundle gives the "commtex"
      // sprite.
      for (const char* bundle : {"commtex", "prefabs", "others"})
        if (auto s = SpriteIn(bundle, name)) return s;
      static const std::vector<std::string> cases = CaseBundleNames();
      for (const std::string& bundle : cases)
        if (auto s = SpriteIn(bundle, name)) return s;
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
