// The layouts the game ships in its bundles, windows and cases: each one
// builds, binds every field it reads, and finds every sprite it names.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <tuple>

#include "engine/application.h"
#include "engine/file_io.h"
#include "engine/image.h"
#include "engine/layout.h"
#include "engine/rect_transform.h"
#include "engine/sprite.h"
#include "engine/table_fragments.h"
#include "engine/text.h"
#include "game/shell/asset_bundle_manager.h"
#include "game/shell/layout_loading.h"
#include "game/shell/ui_root.h"
#include "game/shell/window_common.h"
#include "game/state/text_split.h"
#include "screen_fixture.h"

namespace shell_testing {
namespace {

class ScreenLayoutsTest : public ScreenTest {};

struct ShippedLayout {
  std::string bundle;
  std::string name;
};

// A shipped layout as content/ holds it: the tests' bundles lay stand-in
// case layouts over some of the shipped ones.
std::shared_ptr<const engine::Layout> LoadShipped(const ShippedLayout& l) {
  std::string error;
  auto layout = engine::Layout::Load(
      std::string(ZK_SOURCE_DIR) + "/content/bundles/" + l.bundle + "/" + l.name + ".json", &error);
  EXPECT_NE(layout, nullptr) << l.bundle << "/" << l.name << ": " << error;
  return layout;
}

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
  for (const auto& shipped : layouts) {
    SCOPED_TRACE(shipped.bundle + "/" + shipped.name);
    // As a case opens: its bundle with the bundles it needs.
    AssetBundleManager::Instance().LoadAssetBundle(shipped.bundle);
    auto layout = LoadShipped(shipped);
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

// The room, the intro and the loading curtain belong to the first scene, built
// before the game's bundles load: their pictures must be there all the same.
// The windows opened into the scene's layers are checked above.
TEST_F(ScreenLayoutsTest, TheFirstSceneDrawsEveryPictureItNames) {
  std::set<const engine::GameObject*> layers;
  for (auto& panel : root().m_WindowPanels)
    if (panel) layers.insert(panel->gameObject());
  layers.insert(root().m_PopPanel->gameObject());
  EXPECT_EQ(CountLogs("first scene: "), 0);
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

// What the player reads in a case: its texts and its pictures.
std::vector<engine::GameObject*> ReadableObjects(engine::GameObject* root) {
  std::vector<engine::GameObject*> out;
  std::vector<engine::GameObject*> stack = {root};
  while (!stack.empty()) {
    engine::GameObject* o = stack.back();
    stack.pop_back();
    auto* image = o->GetComponent<engine::Image>();
    if (o->GetComponent<engine::Text>() || (image && image->sprite())) out.push_back(o);
    for (int i = 0; i < o->transform()->childCount(); ++i)
      stack.push_back(o->transform()->GetChild(i)->gameObject());
  }
  return out;
}

// A picture stretched over its whole panel that takes no taps: the scene.
bool IsScenePicture(engine::GameObject* o) {
  auto* image = o->GetComponent<engine::Image>();
  auto* rect = engine::RectTransform::Of(o);
  if (!image || image->raycastTarget || !rect) return false;
  const engine::Vector2 lo = rect->anchorMin(), hi = rect->anchorMax(), size = rect->sizeDelta();
  return lo.x == 0 && lo.y == 0 && hi.x == 1 && hi.y == 1 && size.x == 0 && size.y == 0;
}

// The drawn parts of the HUD's bars and counters, where they stand now.
std::vector<std::pair<std::string, engine::Rect>> HudRects(Window_Common* hud) {
  std::vector<std::pair<std::string, engine::Rect>> out;
  for (const char* part : {"Counters", "Zipper", "BtnTrans"}) {
    engine::GameObject* bar = hud->gameObject()->FindChild(part);
    EXPECT_NE(bar, nullptr) << part;
    if (!bar) continue;
    for (engine::GameObject* o : ReadableObjects(bar))
      if (o->activeInHierarchy())
        out.emplace_back(o->name(), engine::RectTransform::Of(o)->WorldRect());
  }
  return out;
}

// The screens the game meets: a phone of the design's shape, a wide phone
// (height matched, sides grown) and a pad (width matched, top and bottom grown).
struct ScreenShape {
  int width, height;
};
constexpr ScreenShape kScreenShapes[] = {{1280, 720}, {2340, 1080}, {2048, 1536}};

// Where a text's words stand: its lines' box placed in its rect by its
// alignment (a title stretched over the panel writes in its middle only).
engine::Rect WordsRect(engine::Text* text) {
  engine::RectTransform* rt = engine::RectTransform::Of(text->gameObject());
  const engine::Rect world = rt->WorldRect();
  const engine::Rect local = rt->rect();
  const float sx = local.width > 0 ? world.width / local.width : 1;
  const float sy = local.height > 0 ? world.height / local.height : 1;
  const float w = std::min(world.width, text->preferredWidth() * sx);
  const float h = std::min(world.height, text->preferredHeight() * sy);
  const int a = static_cast<int>(text->alignment);
  // Columns left, centre, right; rows upper, middle, lower (y grows upwards).
  const float x = world.x + (world.width - w) * (a % 3) * 0.5f;
  const float y = world.y + (world.height - h) * (2 - a / 3) * 0.5f;
  return engine::Rect(x, y, w, h);
}

bool IsWithin(engine::GameObject* o, engine::GameObject* ancestor) {
  for (engine::Transform* t = o->transform(); t; t = t->parent())
    if (t->gameObject() == ancestor) return true;
  return false;
}

class CaseLayoutsOnScreensTest : public ScreenLayoutsTest {
 protected:
  // Every case layout, built into the case layer on every screen shape.
  void ForEachCaseLayout(const std::function<void(engine::GameObject* root)>& check) {
    int cases = 0;
    for (const ScreenShape& screen : kScreenShapes) {
      SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
      engine::Application::Facts().screenWidth = screen.width;
      engine::Application::Facts().screenHeight = screen.height;
      root().FitCanvas();
      engine::Transform::Touch();
      Frames(1);
      for (const auto& shipped : BundleLayouts()) {
        if (shipped.bundle.rfind("mission", 0) != 0) continue;
        SCOPED_TRACE(shipped.name);
        ++cases;
        AssetBundleManager::Instance().LoadAssetBundle(shipped.bundle);
        auto layout = LoadShipped(shipped);
        ASSERT_NE(layout, nullptr);
        engine::LayoutInstance instance = layout->Instantiate(
            UIRoot::Instance()->m_MissionPanel->gameObject(), &BundleLayoutAssets());
        ASSERT_TRUE(instance) << instance.error;
        check(instance.root);
        engine::DestroyImmediate(instance.root);
      }
    }
    EXPECT_GE(cases, 1);
  }
};

TEST_F(CaseLayoutsOnScreensTest, NothingACaseShowsSitsUnderTheHud) {
  EnterCase1();
  Window_Common* hud = Window_Common::OpenWindow();
  ASSERT_NE(hud, nullptr);
  Frames(1);
  ForEachCaseLayout([&](engine::GameObject* layoutRoot) {
    // The bars folded (the zipper shows) and unfolded (the buttons show).
    for (bool unfolded : {false, true}) {
      hud->m_ZipperTrans->set_anchoredPosition(
          {hud->m_ZipperTrans->anchoredPosition().x,
           unfolded ? Window_Common::kZipperShown : Window_Common::kZipperHidden});
      hud->m_ButtonTrans->set_anchoredPosition(
          {hud->m_ButtonTrans->anchoredPosition().x,
           unfolded ? Window_Common::kButtonsShown : Window_Common::kButtonsHidden});
      auto bars = HudRects(hud);
      ASSERT_FALSE(bars.empty());
      for (engine::GameObject* o : ReadableObjects(layoutRoot)) {
        // A room's own picture fills the screen behind the HUD by design.
        if (IsScenePicture(o)) continue;
        engine::Rect r = engine::RectTransform::Of(o)->WorldRect();
        for (const auto& [part, bar] : bars)
          EXPECT_FALSE(r.Overlaps(bar))
              << o->name() << " lies under the HUD's " << part << (unfolded ? " (unfolded)" : "");
      }
    }
  });
}

// A panel's words (a case title, a label) stay readable: no picture of the
// same panel, such as a stage marker, lies over them, unless it carries them.
TEST_F(CaseLayoutsOnScreensTest, NoPictureOfAPanelCoversItsWords) {
  ForEachCaseLayout([&](engine::GameObject* layoutRoot) {
    for (int i = 0; i < layoutRoot->transform()->childCount(); ++i) {
      engine::GameObject* panel = layoutRoot->transform()->GetChild(i)->gameObject();
      auto readable = ReadableObjects(panel);
      for (engine::GameObject* words : readable) {
        auto* text = words->GetComponent<engine::Text>();
        if (!text || text->text().empty()) continue;
        const engine::Rect inked = WordsRect(text);
        for (engine::GameObject* o : readable) {
          if (o == words || IsScenePicture(o) || IsWithin(o, words) || IsWithin(words, o)) continue;
          auto* image = o->GetComponent<engine::Image>();
          if (!image || !image->sprite()) continue;
          EXPECT_FALSE(engine::RectTransform::Of(o)->WorldRect().Overlaps(inked))
              << panel->name() << ": " << o->name() << " covers the words of " << words->name()
              << " (\"" << text->text() << "\")";
        }
      }
    }
  });
}

// The ids of one field in every row of the named tables of content/gamedatas
// (a text, or a list of texts).
std::set<std::string> IdsInTables(std::initializer_list<const char*> tables, const char* field) {
  std::set<std::string> ids;
  for (const char* table : tables) {
    const std::string file = std::string(ZK_SOURCE_DIR) + "/content/gamedatas/" + table + ".json";
    auto doc =
        nlohmann::json::parse(engine::table_fragments::Read(
                                  std::string(ZK_SOURCE_DIR) + "/content/gamedatas", table, nullptr)
                                  .value_or(""),
                              nullptr, false);
    EXPECT_TRUE(doc.is_object()) << file;
    if (!doc.is_object()) continue;
    for (const auto& [name, rows] : doc.items()) {
      if (!rows.is_array()) continue;
      for (const auto& row : rows) {
        if (!row.is_object() || !row.contains(field)) continue;
        const auto& v = row[field];
        // A paragraph may name several roles, separated as its end rule reads them.
        if (v.is_string())
          for (const auto& part : SplitText(v.get<std::string>(), ';'))
            for (const auto& id : SplitText(part, ','))
              if (!id.empty()) ids.insert(id);
        if (v.is_array())
          for (const auto& id : v)
            if (id.is_string() && !id.get<std::string>().empty()) ids.insert(id.get<std::string>());
      }
    }
  }
  return ids;
}

// The people of the cases are pictures: each suspect the tables name has a
// drawn head (suspect list, replay card, unlock pop-up) and a drawn portrait
// (accusation), and each speaker of a dialogue has its portrait layout.
TEST_F(ScreenLayoutsTest, EveryoneTheTablesNameIsDrawn) {
  std::set<std::string> suspects = IdsInTables({"DefaultRole"}, "RoleIDS");
  // A paragraph may introduce several, listed with "," or ";".
  for (const auto& ids : IdsInTables({"ChatIDs", "ChatIDs2", "ChatIDs3", "Clues"}, "RoleID"))
    for (const auto& part : SplitText(ids, ';'))
      for (const auto& id : SplitText(part, ','))
        if (!id.empty()) suspects.insert(id);
  for (const auto& id : IdsInTables({"CaseBack"}, "Roles")) suspects.insert(id);
  // Case 1's butler and maid at least.
  ASSERT_GE(suspects.size(), 2u);
  auto drawn = [](const std::string& name) {
    auto sprite = AssetBundleManager::Instance().LoadAsset<engine::Sprite>("commtex", name);
    return sprite && !sprite->png.empty();
  };
  for (const auto& id : suspects) {
    EXPECT_TRUE(drawn(id + "Head")) << id << " has no drawn head";
    EXPECT_TRUE(drawn(id)) << id << " has no drawn portrait";
  }
  const auto speakers = IdsInTables({"ChatsText", "ChatsText2", "ChatsText3"}, "RoleID");
  ASSERT_FALSE(speakers.empty());
  for (const auto& id : speakers) EXPECT_NE(LoadLayout("prefabs", id), nullptr) << id << " speaks";
}

// What the investigation shows of a case is drawn too: each clue's picture
// (named by its id), each guess's card (by its id) and each reason's icon
// (by its id without the leading "R"), in the bundle of one of the cases.
TEST_F(ScreenLayoutsTest, EveryClueGuessAndReasonIsDrawn) {
  auto& abm = AssetBundleManager::Instance();
  std::vector<std::string> bundles;
  for (const auto& b : abm.manifest()->GetAllAssetBundles())
    if (b.rfind("mission", 0) == 0 && b.find("prefabs") == std::string::npos) {
      abm.LoadAssetBundle(b);
      bundles.push_back(b);
    }
  ASSERT_FALSE(bundles.empty());
  auto drawn = [&](const std::string& name) {
    for (const auto& b : bundles)
      if (auto sprite = abm.LoadAsset<engine::Sprite>(b, name); sprite && !sprite->png.empty())
        return true;
    return false;
  };
  const auto clues = IdsInTables({"Clues"}, "ID");
  const auto guesses = IdsInTables({"GuessData"}, "GuessID");
  const auto reasons = IdsInTables({"Reasons"}, "ID");
  ASSERT_FALSE(clues.empty());
  for (const auto& id : clues) EXPECT_TRUE(drawn(id)) << "clue " << id << " has no picture";
  for (const auto& id : guesses) EXPECT_TRUE(drawn(id)) << "guess " << id << " has no card";
  for (const auto& id : reasons)
    EXPECT_TRUE(drawn(id.substr(1))) << "reason " << id << " has no icon";
}

// Every row of a table of content/gamedatas (the shared file and every case's).
std::vector<nlohmann::json> TableRows(const char* table) {
  std::vector<nlohmann::json> out;
  auto doc =
      nlohmann::json::parse(engine::table_fragments::Read(
                                std::string(ZK_SOURCE_DIR) + "/content/gamedatas", table, nullptr)
                                .value_or(""),
                            nullptr, false);
  EXPECT_TRUE(doc.is_object()) << table;
  if (!doc.is_object()) return out;
  for (const auto& [name, rows] : doc.items())
    if (rows.is_array())
      for (const auto& row : rows) out.push_back(row);
  return out;
}

// What the investigation shows of a case is read whole, in every language the
// tables hold, in each box that shows it: clues, people, guesses, reasons and
// the accusation's questions. A box drops the lines below its bottom, so a
// long guess lost its end on the accusation's card.
TEST_F(ScreenLayoutsTest, EveryCaseTextReadsWholeInItsBoxes) {
  std::map<std::string, nlohmann::json> texts;
  for (const auto& row : TableRows("LanguageText"))
    if (row.contains("ID")) texts[row["ID"].get<std::string>()] = row;
  ASSERT_FALSE(texts.empty());
  // The text ids a table's rows name in a field; "Flows.AskContent" looks
  // into each row's list of flows, and a field may list ids with ";".
  auto ids = [](const char* table, const std::string& field) {
    std::vector<std::string> out;
    const auto dot = field.find('.');
    for (const auto& row : TableRows(table)) {
      std::vector<nlohmann::json> items{row};
      if (dot != std::string::npos)
        items = row.value(field.substr(0, dot), std::vector<nlohmann::json>{});
      const std::string key = dot == std::string::npos ? field : field.substr(dot + 1);
      for (const auto& item : items)
        if (item.is_object() && item.contains(key) && item[key].is_string())
          for (const auto& id : SplitText(item[key].get<std::string>(), ';'))
            if (!id.empty()) out.push_back(id);
    }
    return out;
  };
  struct Box {
    const char* layout;
    const char* path;
    const char* table;
    const char* field;
  };
  const Box boxes[] = {
      {"Window_Analyze", "Panel/Body/AnalyzePanel/TitleText", "Clues", "NameID"},
      {"Window_Analyze", "Panel/Body/AnalyzePanel/DesText", "Clues", "DescribeID"},
      {"Window_Analyze", "Panel/Body/AnalyzePanel/DesText2", "Reasons", "DescribeID"},
      {"Window_Analyze", "Panel/Body/AnalyzePanel/AskObj/InfoBg/DesText", "Reasons", "DescribeID"},
      {"Window_Analyze", "Panel/Body/RolePanel/InfoClip/InfoTran/NameText", "RoleData", "NameID"},
      {"Window_Analyze", "Panel/Body/RolePanel/InfoClip/InfoTran/DesText", "RoleData",
       "Description"},
      {"Window_Analyze", "Panel/Body/RolePanel/InfoClip/InfoTran/ProfessionText", "RoleData",
       "Job"},
      {"Window_Analyze", "Panel/Body/CloseCasePanel/GuessItemPop/PopTran/NameText", "GuessData",
       "GuessName"},
      {"Window_Analyze", "Panel/Body/CloseCasePanel/GuessItemPop/PopTran/DesText", "GuessData",
       "GuessDescription"},
      {"Window_Analyze", "Panel/Body/CloseCasePanel/GuessReasonPanel/InfoBox/NameText", "GuessData",
       "GuessName"},
      {"Window_Analyze", "Panel/Body/CloseCasePanel/GuessReasonPanel/InfoBox/DesText", "GuessData",
       "GuessDescription"},
      {"Window_Analyze",
       "Panel/Body/CloseCasePanel/GuessReasonPanel/ReasonSelPop/PopTran/Info/TitleName", "Reasons",
       "NameID"},
      {"Window_Analyze",
       "Panel/Body/CloseCasePanel/GuessReasonPanel/ReasonSelPop/PopTran/Info/DesText", "Reasons",
       "DescribeID"},
      {"Window_CloseCase", "TextBg/Text", "CloseCase", "Flows.AskContent"},
      {"Window_CloseCase", "GuessInfoPop/Pop/Name", "GuessData", "GuessName"},
      {"Window_CloseCase", "GuessInfoPop/Pop/Des", "GuessData", "GuessDescription"},
  };
  int checked = 0;
  for (const Box& box : boxes) {
    SCOPED_TRACE(std::string(box.layout) + "/" + box.path);
    auto layout = LoadShipped({"prefabs", box.layout});
    ASSERT_NE(layout, nullptr);
    engine::LayoutInstance instance =
        layout->Instantiate(UIRoot::Instance()->gameObject(), &BundleLayoutAssets());
    ASSERT_TRUE(instance) << instance.error;
    engine::GameObject* o = instance.root->FindChild(box.path);
    ASSERT_NE(o, nullptr);
    auto* text = o->GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    const float height = engine::RectTransform::Of(o)->rect().height;
    for (const auto& id : ids(box.table, box.field)) {
      auto found = texts.find(id);
      if (found == texts.end()) continue;
      for (const char* language : {"Ch", "En", "Ja"}) {
        const std::string words = found->second.value(language, "");
        if (words.empty()) continue;
        text->set_text(words);
        const float lines = static_cast<float>(text->Lines().size());
        EXPECT_LE(lines * static_cast<float>(text->EffectiveFontSize()) * text->lineSpacing,
                  height + 0.5f)
            << "cuts " << id << " \"" << words << "\" (" << language << ")";
        ++checked;
      }
    }
    engine::DestroyImmediate(instance.root);
  }
  EXPECT_GT(checked, 100);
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
