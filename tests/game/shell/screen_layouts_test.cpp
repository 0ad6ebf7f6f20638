// The screens' layouts in "prefabs": each one builds, binds every field its
// window reads, and finds every sprite it names.
#include "engine/layout.h"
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
