// The panel drawn through Dear ImGui, clicked the way the front-end feeds it.
#include <memory>
#include <string>

#include "dev_fixture.h"
#include "devtools/develope/dev_buttons.h"
#include "devtools/develope/dev_view_maker.h"
#include "devtools/developer_tools.h"
#include "engine/input.h"

using namespace Zelkor::Develope;

namespace {

class DevPanelDrawingTest : public DevPanelTest {
 protected:
  void SetUp() override {
    DevPanelTest::SetUp();
    DeveloperTools::Install("");
  }
  // A press and release at a screen pixel, one frame each.
  void Click(float x, float y) {
    ImGuiFrame::SetPointer(x, y, false);
    Frames(1);
    ImGuiFrame::SetPointer(x, y, true);
    Frames(1);
    ImGuiFrame::SetPointer(x, y, false);
    Frames(1);
  }
  // The centre of entry i of the page on screen (one design unit is a pixel).
  void ClickEntry(const DevPannel& page, int i) {
    DevRect r = page.EntryRect(i);
    Click(r.x + r.width / 2, page.ScrollViewY + r.y + r.height / 2);
  }
};

}  // namespace

TEST_F(DevPanelDrawingTest, F1OpensThePanelAndItsButtonsRunWhenClicked) {
  int clicks = 0;
  DevViewMaker::AddContent("Cases", std::make_shared<DevButtonDelegate>("open", [&] { ++clicks; }));
  EXPECT_FALSE(DevGUIRenderer::IsOpen);
  engine::Input::PressKey(engine::KeyCode::F1);
  Frames(1);
  ASSERT_TRUE(DevGUIRenderer::IsOpen);
  auto& root = *DevGUIRenderer::root;
  ASSERT_EQ(root.GetContents().size(), 2u);

  ClickEntry(root, 1);  // "Cases"
  auto cases = std::dynamic_pointer_cast<DevPannel>(DevGUIRenderer::m_CurrentContainer);
  ASSERT_TRUE(cases);
  EXPECT_EQ(cases->NameID(), "Cases");
  ClickEntry(*cases, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(ImGuiFrame::WantsPointer()) << "the open panel keeps the pointer from the game";

  ClickEntry(*cases, 0);  // 返回
  EXPECT_EQ(DevGUIRenderer::m_CurrentContainer, DevGUIRenderer::root);
  ClickEntry(root, 0);  // 关闭
  EXPECT_FALSE(DevGUIRenderer::IsOpen);
  Frames(2);
  EXPECT_FALSE(ImGuiFrame::WantsPointer());
  ASSERT_NE(ImGuiFrame::DrawData(), nullptr);
}

TEST_F(DevPanelDrawingTest, ANamedButtonFollowsItsFunctionAndAFieldReportsEachChange) {
  int n = 0;
  std::string typed;
  DevViewMaker::AddContent(
      "", std::make_shared<DevButtonDelegate>(
              "start", [&] { ++n; }, [&] { return "x/count " + std::to_string(n); }));
  DevViewMaker::AddContent(
      "", std::make_shared<DevInput>("field", [&](const std::string& t) { typed = t; }));
  DeveloperTools::TogglePanel();
  auto& root = *DevGUIRenderer::root;
  Frames(1);
  EXPECT_EQ(root.GetContents()[1]->NameID(), "count 0");
  ClickEntry(root, 1);
  EXPECT_EQ(root.GetContents()[1]->NameID(), "count 1");

  ClickEntry(root, 2);
  ImGuiFrame::AddText("ab");
  Frames(1);
  EXPECT_EQ(typed, "ab");
  ImGuiFrame::PressBackspace();
  Frames(1);
  EXPECT_EQ(typed, "a");
  Frames(3);
  EXPECT_EQ(typed, "a");
}

TEST_F(DevPanelDrawingTest, PortraitScreensScaleThePanelToTheirWidth) {
  SetScreen(320, 569);  // half the portrait design size
  int clicks = 0;
  DevViewMaker::AddContent("", std::make_shared<DevButtonDelegate>("b", [&] { ++clicks; }));
  DeveloperTools::TogglePanel();
  auto& root = *DevGUIRenderer::root;
  DevRect r = root.EntryRect(1);
  // Design (100, 100 + 85) is half that on this screen.
  Click((r.x + 100) / 2, (root.ScrollViewY + r.y + 25) / 2);
  EXPECT_EQ(clicks, 1);
}
