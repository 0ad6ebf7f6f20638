#include <memory>
#include <string>
#include <vector>

#include "dev_fixture.h"
#include "devtools/develope/dev_buttons.h"
#include "devtools/develope/dev_view_maker.h"
#include "devtools/develope/develope_button_register.h"

using namespace Zelkor::Develope;

namespace {

std::vector<std::string> Names(const IDevGUIContainer& page) {
  std::vector<std::string> out;
  for (auto& c : page.GetContents()) out.push_back(c->NameID());
  return out;
}

std::shared_ptr<IDevGUIContainer> PageOf(const IDevGUIContainer& page, const std::string& name) {
  auto next = std::dynamic_pointer_cast<IDevGUILinkerCommand>(page.FindChild(name));
  return next ? next->NextPannel() : nullptr;
}

std::shared_ptr<DevButtonDelegate> Button(const std::string& name, int* clicks = nullptr) {
  return std::make_shared<DevButtonDelegate>(name, [clicks] {
    if (clicks) ++*clicks;
  });
}

}  // namespace

TEST_F(DevPanelTest, PathsShareTheirPagesAndEachPageStartsWithItsBackButton) {
  DevViewMaker::AddContent("A/B", Button("x"));
  DevViewMaker::AddContent("A/C", Button("y"));

  auto& root = *DevGUIRenderer::root;
  EXPECT_EQ(Names(root), (std::vector<std::string>{"关闭", "A"}));
  auto a = PageOf(root, "A");
  ASSERT_TRUE(a);
  EXPECT_EQ(Names(*a), (std::vector<std::string>{"返回", "B", "C"}));
  auto b = PageOf(*a, "B");
  ASSERT_TRUE(b);
  EXPECT_EQ(Names(*b), (std::vector<std::string>{"返回", "x"}));
  EXPECT_EQ(Names(*PageOf(*a, "C")), (std::vector<std::string>{"返回", "y"}));

  // Back from B leads to A, back from A to the root, the root's close
  // button closes the panel.
  DevGUIRenderer::ToggleVisible(true);
  DevGUIRenderer::SetPannel(b);
  std::dynamic_pointer_cast<IDevGUILayoutButton>(b->FindChild("返回"))->OnClick();
  EXPECT_EQ(DevGUIRenderer::m_CurrentContainer, a);
  std::dynamic_pointer_cast<IDevGUILayoutButton>(a->FindChild("返回"))->OnClick();
  EXPECT_EQ(DevGUIRenderer::m_CurrentContainer, DevGUIRenderer::root);
  std::dynamic_pointer_cast<IDevGUILayoutButton>(root.FindChild("关闭"))->OnClick();
  EXPECT_FALSE(DevGUIRenderer::IsOpen);
  EXPECT_EQ(DevGUIRenderer::m_CurrentContainer, DevGUIRenderer::root);
}

TEST_F(DevPanelTest, AnEntryThatIsNoPageStopsThePathWithTheReason) {
  DevViewMaker::AddContent("", Button("top"));
  DevViewMaker::AddContent("top", Button("x"));
  DevViewMaker::AddContent("A/返回", Button("y"));

  auto& root = *DevGUIRenderer::root;
  // A path without a page goes on the root, after the close button.
  EXPECT_EQ(Names(root), (std::vector<std::string>{"关闭", "top", "x", "A"}));
  EXPECT_EQ(
      CountLogs(engine::LogType::Error,
                "<color=red>top</color> type==DevButtonDelegate , 不是 IDevGUIContainer 类型"),
      1);
  // A back button leads nowhere further: the entry stays on its page.
  EXPECT_EQ(CountLogs(engine::LogType::Error, "<color=red>返回</color> 没有下级界面"), 1);
  EXPECT_EQ(Names(*PageOf(root, "A")), (std::vector<std::string>{"返回", "y"}));
}

TEST_F(DevPanelTest, APageHoldsOneRendererOnceButEqualNamesTwice) {
  auto same = Button("same");
  DevViewMaker::AddContent("P", same);
  DevViewMaker::AddContent("P", same);
  DevViewMaker::AddContent("P", Button("same"));
  EXPECT_EQ(Names(*PageOf(*DevGUIRenderer::root, "P")),
            (std::vector<std::string>{"返回", "same", "same"}));
}

TEST(DevelopeButtonRegisterTest, SplitPathCutsAtTheLastSlash) {
  struct Case {
    std::string path, page, name;
  } cases[] = {
      {"x", "", "x"},     {"A/x", "A", "x"}, {"A/B/x", "A/B", "x"},
      {"A//x", "A", "x"}, {"A/", "A", ""},   {"", "", ""},
  };
  for (const auto& c : cases) {
    auto [page, name] = DevelopeButtonRegister::SplitPath(c.path);
    EXPECT_EQ(page, c.page) << c.path;
    EXPECT_EQ(name, c.name) << c.path;
  }
}

namespace {
// A registration with a prefix, to see where its entries land.
class PrefixedRegister : public DevelopeButtonRegister {
 public:
  std::string foldRoot() const override { return "Tools"; }
  void Init() override {
    AddDelegateButton("Save/wipe", [] {});
    AddDelegateButtonWithLabel(
        "Gold", [] { return std::string("gold 5"); }, nullptr);
    AddDelegateButtonWithLabel(
        "Hp", [] { return std::string("hp 3"); }, [] {});
    AddInput("Save/case", nullptr);
    AddDelegateButton([this] { return "Save/count " + std::to_string(count); },
                      [this] { ++count; });
  }
  int count = 0;
};
}  // namespace

TEST_F(DevPanelTest, RegistrationHelpersPutTheirEntriesUnderTheirPrefix) {
  PrefixedRegister reg;
  reg.Init();
  auto tools = PageOf(*DevGUIRenderer::root, "Tools");
  ASSERT_TRUE(tools);
  EXPECT_EQ(Names(*tools),
            (std::vector<std::string>{"返回", "Save", "Goldlabel", "Hplabel", "Hp"}));
  auto save = PageOf(*tools, "Save");
  EXPECT_EQ(Names(*save), (std::vector<std::string>{"返回", "wipe", "case", "count 0"}));
  auto label = std::dynamic_pointer_cast<DevLabel>(tools->FindChild("Goldlabel"));
  ASSERT_TRUE(label);
  EXPECT_EQ(label->Text(), "gold 5");
  EXPECT_TRUE(std::dynamic_pointer_cast<DevInput>(save->FindChild("case")));
}

TEST_F(DevPanelTest, PageLayoutPutsEntriesInColumnsByTheScreenShape) {
  struct Case {
    int w, h, i;
    float x, y;
  } cases[] = {
      {1138, 640, 0, 0, 0},     {1138, 640, 8, 0, 480},  {1138, 640, 9, 210, 0},
      {1138, 640, 19, 420, 60}, {640, 1138, 14, 0, 840}, {640, 1138, 15, 210, 0},
  };
  for (const auto& c : cases) {
    SetScreen(c.w, c.h);
    DevPannel page("p");
    DevRect r = page.EntryRect(c.i);
    EXPECT_FLOAT_EQ(r.x, c.x) << c.w << "x" << c.h << " entry " << c.i;
    EXPECT_FLOAT_EQ(r.y, c.y) << c.w << "x" << c.h << " entry " << c.i;
    EXPECT_FLOAT_EQ(r.width, 200);
    EXPECT_FLOAT_EQ(r.height, 50);
  }
  SetScreen(1138, 640);
  DevPannel landscape("l");
  EXPECT_EQ(landscape.perColumnShowCount, 9);
  EXPECT_FLOAT_EQ(landscape.ScrollViewY, 30);
  EXPECT_FLOAT_EQ(landscape.ScrollViewW, 1136);
  EXPECT_FLOAT_EQ(landscape.ScrollViewH, 640);
  // A square screen is not wider than high: portrait.
  SetScreen(800, 800);
  DevPannel square("s");
  EXPECT_EQ(square.perColumnShowCount, 15);
  EXPECT_FLOAT_EQ(square.ScrollViewY, 100);

  // No row count: one column, and no division by zero.
  square.perColumnShowCount = 0;
  EXPECT_FLOAT_EQ(square.EntryRect(20).x, 0);
  EXPECT_FLOAT_EQ(square.EntryRect(20).y, 1200);
  EXPECT_FLOAT_EQ(square.ContentWidth(), 200);
}
