// The reveal and help pop-up: which panels show, the background, and the
// chain of announcements through their callbacks.
#include "engine/image.h"
#include "engine/sprite.h"
#include "game/shell/window_unlocktip_reveal.h"
#include "screen_fixture.h"

namespace shell_testing {
namespace {

class RevealPopupTest : public ScreenTest {
 protected:
  // The case is loaded before the window opens. A failed assertion here keeps the test body from
  // running, so the tests use pop without checking it.
  void SetUp() override {
    ScreenTest::SetUp();
    EnterCase1();
    pop = Window_UnLockTip::OpenWindow();
    ASSERT_NE(pop, nullptr);
  }
  // Names come in the order of this array, not the order of showing, so expected lists must follow
  // it. activeSelf reads a panel's own switch, so an empty list after closing means the panels
  // were switched off, not merely hidden with their window.
  std::vector<std::string> ShownPanels() {
    std::vector<std::string> out;
    for (auto* p : {pop->m_UnLockRole.get(), pop->m_unLockGuess.get(), pop->m_FindNewTip.get(),
                    pop->m_VerifyTip.get(), pop->m_VerifyErrTip.get(), pop->m_AnalyzeHelpTip.get(),
                    pop->m_GuessHelpTip.get()})
      if (p->activeSelf()) out.push_back(p->name());
    return out;
  }
  // The panel must have a child named Image with that component; an image without a sprite gives
  // an empty name.
  std::string Picture(engine::GameObject* panel) {
    auto* image = panel->FindChild("Image")->GetComponent<engine::Image>();
    return image->sprite() ? image->sprite()->name : "";
  }
  Window_UnLockTip* pop = nullptr;
};

TEST_F(RevealPopupTest, AnAnnouncementIgnoresTheBackgroundAndRunsItsCallbackOnce) {
  int called = 0;
  pop->ShowUnLockRole("R1001", [&] { ++called; });
  EXPECT_EQ(ShownPanels(), (std::vector<std::string>{"UnLockRole"}));
  EXPECT_EQ(Picture(pop->m_UnLockRole.get()), "R1001Head");
  pop->Btn_MaskClick();
  EXPECT_TRUE(pop->IsOpen);
  EXPECT_EQ(called, 0);
  pop->Btn_CloseTip();
  EXPECT_FALSE(pop->IsOpen);
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(ShownPanels().empty());
  // A second close finds no callback left to run, so the count stays at 1.
  pop->Btn_CloseTip();
  EXPECT_EQ(called, 1);
}

TEST_F(RevealPopupTest, AnAnnouncementFromThePreviousCallbackShowsOnlyItsOwnPanel) {
  std::vector<std::string> order;
  // This callback runs during Btn_CloseTip and opens the same window again. The close must have
  // done its own hiding by then, or it would take the guess panel down with it.
  pop->ShowUnLockRole("R1001", [&] {
    order.push_back("role");
    Window_UnLockTip::OpenWindow()->ShowUnLockGuess("G1001", [&] { order.push_back("guess"); });
  });
  pop->Btn_CloseTip();
  EXPECT_TRUE(pop->IsOpen);
  EXPECT_EQ(ShownPanels(), (std::vector<std::string>{"UnLockGuess"}));
  EXPECT_EQ(Picture(pop->m_unLockGuess.get()), "G1001");
  EXPECT_EQ(pop->m_unLockGuess->transform()->localScale().x, 0);  // it pops in from nothing
  Frames(40);
  EXPECT_NEAR(pop->m_unLockGuess->transform()->localScale().x, 1, 1e-4);
  pop->Btn_CloseTip();
  EXPECT_EQ(order, (std::vector<std::string>{"role", "guess"}));
}

TEST_F(RevealPopupTest, AHelpPageKeepsTheStoredCallback) {
  int called = 0;
  pop->ShowFindNewTip("C1001", [&] { ++called; });
  EXPECT_EQ(Picture(pop->m_FindNewTip.get()), "C1001");
  pop->OpenAnalyzeHelpTip();
  EXPECT_TRUE(pop->hasCallBackForTests());
  EXPECT_EQ(ShownPanels(), (std::vector<std::string>{"FindNewTip", "AnalyzeHelpTip"}));
  pop->Btn_MaskClick();  // help pages close from the background
  EXPECT_FALSE(pop->IsOpen);
  EXPECT_EQ(called, 1);
}

// The newer callback takes the place of the stored one, which is dropped without running: first
// stays 0, second reaches 1.
TEST_F(RevealPopupTest, TheVerifyHelpReplacesTheAnnouncements) {
  int first = 0, second = 0;
  pop->ShowUnLockGuess("G1002", [&] { ++first; });
  pop->ShowVerifyTip([&] { ++second; });
  EXPECT_EQ(ShownPanels(), (std::vector<std::string>{"VerifyTip"}));
  EXPECT_TRUE(pop->isClickBgCloseForTests());
  pop->Btn_MaskClick();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(RevealPopupTest, GoingToTheAnalysisOpensItsTab) {
  pop->OpenAnalyzeHelpTip();
  pop->Btn_OpenAnalyzePanel();
  EXPECT_FALSE(pop->IsOpen);
  auto* analyze = WindowManager::Instance()->FindWindow(WindowName::Window_Analyze);
  ASSERT_NE(analyze, nullptr);
  EXPECT_TRUE(analyze->IsOpen);
  Window_UnLockTip::OpenWindow()->OpenGuessHelpTip();
  // pop is still used after the window was closed and reopened, so the test relies on OpenWindow
  // giving back the same window.
  pop->Btn_GoScene();
  EXPECT_FALSE(analyze->IsOpen);
}

}  // namespace
}  // namespace shell_testing
