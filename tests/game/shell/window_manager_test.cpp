#include "game/shell/window_manager.h"

#include <gtest/gtest.h>

#include "counting_window.h"
#include "engine/game_object.h"
#include "game/shell/ui_root.h"
#include "shell_fixture.h"

namespace {

// Counting windows of the test bundles, under two values outside the
// enumeration (their layouts are "98" and "99").
const WindowName kSpareA = static_cast<WindowName>(98);
const WindowName kSpareB = static_cast<WindowName>(99);

class WindowManagerTest : public shell_testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Boot();
    ASSERT_TRUE(StepUntil([this] { return root().isInitDone(); }));
    wm = WindowManager::Instance();
  }
  WindowManager* wm = nullptr;
};

TEST_F(WindowManagerTest, OpeningAnOpenWindowBringsItToTheFrontWithoutASecondInit) {
  auto* a = wm->OpenWindow<CountingWindow>(kSpareA);
  ASSERT_NE(a, nullptr);
  // Another window on the same layer goes in front of it.
  auto* cw = wm->OpenWindow(WindowName::Window_CW);
  ASSERT_NE(cw, nullptr);
  engine::GameObject* layer = root().WindowLayer(Depth::Down);
  ASSERT_EQ(a->gameObject()->parent(), layer);
  auto* b = wm->OpenWindow<CountingWindow>(kSpareA);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->inits, 1);
  EXPECT_EQ(a->opens, 2);
  EXPECT_EQ(a->gameObject()->GetSiblingIndex(), layer->childCount() - 1);
  EXPECT_EQ(wm->windows().count(kSpareA), 1u);
}

TEST_F(WindowManagerTest, AWindowOpenedBeforeItsPreloadEndedKeepsTheLayoutItLoaded) {
  // The preloads complete over the next frames; this opening comes first.
  auto* w = wm->OpenWindow(WindowName::Window_CaseBack);
  ASSERT_NE(w, nullptr);
  auto first = wm->CachedLayout("Window_CaseBack");
  ASSERT_NE(first, nullptr);
  Frames(5);
  EXPECT_EQ(wm->CachedLayout("Window_CaseBack"), first);
}

TEST_F(WindowManagerTest, ClosingAWindowNeverOpenedOnlyWarns) {
  wm->CloseWindow(WindowName::Window_Store);
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "不存在可关闭窗口：Window_Store"), 1);
  EXPECT_EQ(wm->windows().count(WindowName::Window_Store), 0u);
  EXPECT_EQ(wm->GetWindow(WindowName::Window_Store), nullptr);
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "不存在已打开窗口：Window_Store"), 1);
}

TEST_F(WindowManagerTest, DestroyThenOpenMakesAFreshInstanceFromTheCachedLayout) {
  auto* first = wm->OpenWindow<CountingWindow>(kSpareA);
  ASSERT_NE(first, nullptr);
  engine::Ref<CountingWindow> old(first);
  wm->DestroyWindow(kSpareA);
  EXPECT_EQ(wm->FindWindow(kSpareA), nullptr);
  Frames(1);
  EXPECT_FALSE(old);
  auto* fresh = wm->OpenWindow<CountingWindow>(kSpareA);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->inits, 1);
  EXPECT_EQ(fresh->opens, 1);
  // Destroying what is not there warns and changes nothing.
  wm->DestroyWindow(WindowName::Window_CloseCase);
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "不存在可关闭窗口：Window_CloseCase"), 1);
}

TEST_F(WindowManagerTest, ClosedWindowsStayRegisteredAndCloseAllClosesThemAgain) {
  auto* a = wm->OpenWindow<CountingWindow>(kSpareA);
  auto* b = wm->OpenWindow<CountingWindow>(kSpareB);
  ASSERT_TRUE(a && b);
  wm->CloseWindow(kSpareA);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  auto* got = wm->GetWindow<CountingWindow>(kSpareA);
  EXPECT_EQ(got, a);
  EXPECT_FALSE(got->IsOpen);
  wm->CloseAllWindow();
  EXPECT_FALSE(b->IsOpen);
  EXPECT_FALSE(b->gameObject()->activeSelf());
  EXPECT_EQ(wm->windows().size(), 3u);  // with the logo window of the boot
}

TEST_F(WindowManagerTest, TopWindowsAreDrawnAboveMidWindowsWhateverTheOrder) {
  // The dialogue window stands on the top layer.
  auto* top = wm->OpenWindow(WindowName::Window_Chat);
  auto* mid = wm->OpenWindow<CountingWindow>(kSpareB);
  ASSERT_TRUE(top && mid);
  engine::GameObject* topLayer = top->gameObject()->parent();
  engine::GameObject* midLayer = mid->gameObject()->parent();
  EXPECT_EQ(topLayer, root().WindowLayer(Depth::Top));
  EXPECT_EQ(midLayer, root().WindowLayer(Depth::Mid));
  ASSERT_EQ(topLayer->parent(), midLayer->parent());
  EXPECT_GT(topLayer->GetSiblingIndex(), midLayer->GetSiblingIndex());
}

TEST_F(WindowManagerTest, AMissingLayoutFailsEachOpeningAndIsNotCached) {
  // A value the game leaves unused: no layout has its name.
  const auto kUnused = static_cast<WindowName>(12);
  EXPECT_EQ(wm->OpenWindow(kUnused), nullptr);
  EXPECT_FALSE(wm->IsLayoutCached("12"));
  EXPECT_EQ(wm->windows().count(kUnused), 0u);
  EXPECT_EQ(wm->OpenWindow(kUnused), nullptr);
  // The second opening looked in the bundle again instead of trusting a
  // cached miss.
  EXPECT_EQ(CountLogs(engine::LogType::Error, "layout '12' is missing"), 2);
  EXPECT_EQ(CountLogs(engine::LogType::Error, "OpenWindow: no layout for 12"), 2);
}

TEST_F(WindowManagerTest, AWindowOfAnotherClassIsOpenedButNotHandedOut) {
  EXPECT_EQ(wm->OpenWindow<CountingWindow>(WindowName::Window_CW), nullptr);
  WindowBase* cw = wm->FindWindow(WindowName::Window_CW);
  ASSERT_NE(cw, nullptr);
  EXPECT_TRUE(cw->IsOpen);
}

}  // namespace
