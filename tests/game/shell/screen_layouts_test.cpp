// The layouts the game ships in its bundles, windows and cases: each one
// builds, binds every field it reads, and finds every sprite it names.
#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <tuple>

#include "engine/file_io.h"
#include "engine/layout.h"
#include "game/shell/asset_bundle_manager.h"
#include "game/shell/layout_loading.h"
#include "game/shell/ui_root.h"
#include "screen_fixture.h"

namespace shell_testing {
namespace {

class ScreenLayoutsTest : public ScreenTest {};

struct ShippedLayout {
  std::string bundle;
  std::string name;
};

// Every layout kept in a bundle of content/: the windows and the cases.
std::vector<ShippedLayout> BundleLayouts() {
  namespace fs = std::filesystem;
  std::vector<ShippedLayout> out;
  for (auto& dir : fs::directory_iterator(fs::path(ZK_SOURCE_DIR) / "content" / "bundles")) {
    if (!dir.is_directory()) continue;
    for (auto& e : fs::directory_iterator(dir.path())) {
      std::string file = e.path().filename().string();
      if (e.path().extension() != ".json" || file == "bundle.json" ||
          file.find(".sprite.json") != std::string::npos)
        continue;
      auto doc =
          nlohmann::json::parse(engine::ReadFile(e.path().string()).value_or(""), nullptr, false);
      if (doc.is_object() && doc.contains("root"))
        out.push_back({dir.path().filename().string(), e.path().stem().string()});
    }
  }
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) {
    return std::tie(a.bundle, a.name) < std::tie(b.bundle, b.name);
  });
  return out;
}

TEST_F(ScreenLayoutsTest, EveryScreenBuildsWithItsSprites) {
  auto layouts = BundleLayouts();
  // The windows of "prefabs" and case 1 at least.
  ASSERT_GE(layouts.size(), 24u);
  ASSERT_TRUE(std::any_of(layouts.begin(), layouts.end(),
                          [](auto& l) { return l.bundle == "mission1prefabs"; }));
  for (const auto& [bundle, name] : layouts) {
    SCOPED_TRACE(bundle + "/" + name);
    // As a case opens: its bundle with the bundles it needs.
    AssetBundleManager::Instance().LoadAssetBundle(bundle);
    auto layout = LoadLayout(bundle, name);
    ASSERT_NE(layout, nullptr);
    engine::LayoutInstance instance =
        layout->Instantiate(UIRoot::Instance()->gameObject(), &BundleLayoutAssets());
    ASSERT_TRUE(instance) << instance.error;
    std::string missing;
    for (const auto& w : instance.warnings) missing += w + "; ";
    EXPECT_TRUE(instance.warnings.empty()) << missing;
    engine::DestroyImmediate(instance.root);
  }
}

TEST_F(ScreenLayoutsTest, EveryWindowOpensAsItsOwnClass) {
  auto* wm = WindowManager::Instance();
  for (WindowName name :
       {WindowName::Window_CW, WindowName::Window_Common, WindowName::Window_AlreadyBuyTip,
        WindowName::Window_UnLockTip, WindowName::Window_M4UnlockTip,
        WindowName::Window_M10UnlockTip, WindowName::Window_Store, WindowName::Window_Analyze}) {
    WindowBase* w = wm->OpenWindow(name);
    ASSERT_NE(w, nullptr) << WindowNameText(name);
    EXPECT_EQ(w->Type().name(), WindowNameText(name));
    EXPECT_TRUE(w->IsOpen);
  }
}

}  // namespace
}  // namespace shell_testing
