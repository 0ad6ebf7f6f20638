// The screens' layouts in "prefabs": each one builds, binds every field its
// window reads, and finds every sprite it names; the first scene draws its own.
#include <functional>
#include <set>

#include "engine/image.h"
#include "engine/layout.h"
#include "engine/sprite.h"
#include "game/shell/layout_loading.h"
#include "game/shell/ui_root.h"
#include "screen_fixture.h"

namespace shell_testing {
namespace {

class ScreenLayoutsTest : public ScreenTest {};

TEST_F(ScreenLayoutsTest, EveryScreenBuildsWithItsSprites) {
  for (const char* name :
       {"Window_CW", "Window_Common", "Window_AlreadyBuyTip", "Window_UnLockTip",
        "Window_M4UnlockTip", "Window_M5UnlockTip", "Window_M6UnlockTip", "Window_M7UnlockTip",
        "Window_M8UnlockTip", "Window_M9UnlockTip", "Window_M10UnlockTip", "Window_Store",
        "Window_Analyze", "Window_Start", "LogoTransition", "CnTxtTransition"}) {
    SCOPED_TRACE(name);
    auto layout = LoadLayout("prefabs", name);
    ASSERT_NE(layout, nullptr);
    engine::LayoutInstance instance =
        layout->Instantiate(UIRoot::Instance()->gameObject(), &BundleLayoutAssets());
    ASSERT_TRUE(instance) << instance.error;
    EXPECT_TRUE(instance.warnings.empty()) << instance.warnings.front();
    engine::DestroyImmediate(instance.root);
  }
}

// The room, the intro and the loading curtain belong to the first scene, built
// before the game's bundles load: their pictures must be there all the same.
// The windows opened into the scene's layers are checked above.
TEST_F(ScreenLayoutsTest, TheFirstSceneDrawsEveryPictureItNames) {
  std::set<const engine::GameObject*> layers;
  for (auto& panel : root().m_WindowPanels)
    if (panel) layers.insert(panel->gameObject());
  layers.insert(root().m_PopPanel->gameObject());
  int drawn = 0;
  std::function<void(const engine::GameObject*)> walk = [&](const engine::GameObject* o) {
    if (layers.count(o)) return;
    for (engine::Image* image : o->GetComponents<engine::Image>()) {
      if (!image->sprite()) continue;
      EXPECT_FALSE(image->sprite()->png.empty())
          << o->name() << " shows '" << image->sprite()->name << "' undrawn";
      ++drawn;
    }
    for (int i = 0; i < o->childCount(); ++i) walk(o->GetChild(i));
  };
  walk(root().gameObject());
  // The room alone names more than ten.
  EXPECT_GT(drawn, 10);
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
