// Layouts: building, binding every field kind, wake order, handlers bound by
// name, and a clear error for each kind of bad document.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/layout.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "support/runtime_fixture.h"

namespace layout_test {

using engine::GameObject;
using engine::Ref;

// A component with a field of each kind the tests bind, and handlers that write down how they were
// called. The layout documents below name it by type, both the valid window and many of the faulty
// ones, so its field and handler names are part of those texts.
class LayoutProbe : public engine::Behaviour {
  ZK_COMPONENT(LayoutProbe, engine::Behaviour)
 public:
  // A layout gives an enum as its number, so the order matters: "mood": 1 means Angry.
  enum class Mood { Calm, Angry };
  // The starting values differ from those in the window document (0 against 7 here), so a field
  // that was not bound shows up in the test.
  int count = 0;
  float speed = 0;
  bool flag = false;
  std::string label;
  engine::Color tint;
  engine::Vector2 offset;
  engine::Vector3 scale3;
  engine::Vector4 box;
  Mood mood = Mood::Calm;
  std::shared_ptr<engine::Sprite> icon;
  // Written in a layout as a path from the root object. A component type can follow a colon, as in
  // "Body:LayoutProbe"; without it, the field's own type decides which component is taken.
  Ref<GameObject> target;
  Ref<engine::Image> image;
  Ref<LayoutProbe> peer;
  std::vector<Ref<GameObject>> items;
  std::vector<int> numbers;
  engine::UnityEvent<> onDone;

  // Handler calls in the order they arrive, each with its argument, such as "int 3".
  std::vector<std::string> calls;
  // What Awake saw: the peer's fields are bound before anything wakes.
  int awake_peer_count = -1;
  // Tells whether Awake has run, which the tests check for disabled behaviours and inactive
  // objects.
  bool awake = false;

  void Awake() override {
    awake = true;
    // Probes without a "peer" in the document, such as the one on Body, find null here and keep
    // the count at -1.
    if (LayoutProbe* p = peer.get()) awake_peer_count = p->count;
  }
  // The three handlers cover a call without an argument, one with an integer and one with text.
  void Btn_Plain() { calls.push_back("plain"); }
  void Btn_Int(int v) { calls.push_back("int " + std::to_string(v)); }
  void Btn_Text(const std::string& s) { calls.push_back("text " + s); }

  // Connects the names used in layout documents with the members. A key that is not listed here is
  // refused when the document is parsed, so a new field or handler needs its own line.
  static void Bind(engine::TypeBuilder<LayoutProbe>& b) {
    b.Field("count", &LayoutProbe::count)
        .Field("speed", &LayoutProbe::speed)
        .Field("flag", &LayoutProbe::flag)
        .Field("label", &LayoutProbe::label)
        .Field("tint", &LayoutProbe::tint)
        .Field("offset", &LayoutProbe::offset)
        .Field("scale3", &LayoutProbe::scale3)
        .Field("box", &LayoutProbe::box)
        .Field("mood", &LayoutProbe::mood)
        .Field("icon", &LayoutProbe::icon)
        .Field("target", &LayoutProbe::target)
        .Field("image", &LayoutProbe::image)
        .Field("peer", &LayoutProbe::peer)
        .Field("items", &LayoutProbe::items)
        .Field("numbers", &LayoutProbe::numbers)
        .Field("onDone", &LayoutProbe::onDone)
        .Handler("Btn_Plain", &LayoutProbe::Btn_Plain)
        .Handler("Btn_Int", &LayoutProbe::Btn_Int)
        .Handler("Btn_Text", &LayoutProbe::Btn_Text);
  }
};
// Makes the type known under its name, so that "type": "LayoutProbe" in a document can be
// resolved; an unregistered name is an error.
ZK_REGISTER_COMPONENT(LayoutProbe);

// The window shared by several tests. The root carries a probe with count 7; Body below it carries
// a disabled probe with count 42 and has the children Icon, Hidden (inactive) and Button. Paths
// start at the root wherever they are written: on Button, "Body" means the root's child, while "."
// or an empty path before the colon means the root itself.
const char* kWindow = R"({
  "layout": "Window_Probe",
  "root": {
    "name": "Window_Probe",
    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
    "components": [
      {"type": "LayoutProbe", "count": 7, "speed": 2.5, "flag": true, "label": "侦探",
       "tint": "#FF000080", "offset": [3, 4], "scale3": [1, 2], "box": [1, 2, 3, 4],
       "mood": 1, "icon": "clue_knife", "target": "Body/Icon", "image": "Body/Icon",
       "peer": "Body:LayoutProbe", "items": [".", "Body", "Body/Icon"], "numbers": [1, 2, 3],
       "onDone": [{"target": "Body", "method": "Btn_Text", "arg": "done"}]}
    ],
    "children": [
      {"name": "Body", "rect": {"pivot": [0, 1], "position": [10, -20], "size": [300, 200],
                               "scale": [2, 2], "rotation": 90},
       "components": [{"type": "LayoutProbe", "count": 42, "enabled": false}],
       "children": [
         {"name": "Icon", "components": [{"type": "Image", "color": [1, 1, 1, 0.5], "raycastTarget": false}]},
         {"name": "Hidden", "active": false, "components": [{"type": "LayoutProbe"}]},
         {"name": "Button", "components": [
           {"type": "Image"},
           {"type": "Button", "onClick": [
             {"target": ":LayoutProbe", "method": "Btn_Int", "arg": 3},
             {"target": "Body", "method": "Btn_Text", "arg": "hi"},
             {"target": ".:LayoutProbe", "method": "Btn_Plain"}]}]}
       ]}
    ]
  }
})";

class LayoutTest : public testing_support::RuntimeTest {
 protected:
  // Tests that expect success can leave out the error pointer; the text then goes into a local
  // string and is dropped.
  std::shared_ptr<const engine::Layout> Parse(const char* text, std::string* error = nullptr) {
    std::string local;
    auto layout = engine::Layout::Parse(text, "probe", error ? error : &local);
    return layout;
  }
};

TEST_F(LayoutTest, BindsEveryFieldKind) {
  auto layout = Parse(kWindow);
  ASSERT_TRUE(layout);
  // Parse was given the name "probe", but the "layout" entry in the document takes precedence.
  EXPECT_EQ(layout->name(), "Window_Probe");
  engine::LayoutAssets assets;
  auto knife = engine::Sprite::Make("clue_knife", {64, 32});
  // Gives the very sprite made above for its name and null for other names. The comparison with
  // knife further down therefore shows that the lookup was used and no placeholder was made.
  assets.sprite = [&](const std::string& name) { return name == "clue_knife" ? knife : nullptr; };
  auto inst = layout->Instantiate(nullptr, &assets);
  ASSERT_TRUE(inst) << inst.error;
  // The one sprite the document names is found, so there is nothing to warn about.
  EXPECT_TRUE(inst.warnings.empty());

  GameObject* root = inst.root;
  auto* p = root->GetComponent<LayoutProbe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->count, 7);
  EXPECT_FLOAT_EQ(p->speed, 2.5f);
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->label, "侦探");
  // The last two digits of "#FF000080" are the alpha: hexadecimal 80 is 128, and 128 / 255 is
  // about 0.502.
  EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(p->tint.r, 1);
  EXPECT_EQ(p->offset, engine::Vector2(3, 4));
  // The document gives two numbers for this three-part field, and the missing z becomes 0.
  EXPECT_EQ(p->scale3, engine::Vector3(1, 2, 0));
  EXPECT_EQ(p->box, engine::Vector4(1, 2, 3, 4));
  EXPECT_EQ(p->mood, LayoutProbe::Mood::Angry);
  EXPECT_EQ(p->icon, knife);
  GameObject* icon = root->FindChild("Body/Icon");
  EXPECT_EQ(p->target.get(), icon);
  // The path names an object, and the field's type picks the Image on it.
  EXPECT_EQ(p->image.get(), icon->GetComponent<engine::Image>());
  EXPECT_EQ(p->peer.get(), root->FindChild("Body")->GetComponent<LayoutProbe>());
  ASSERT_EQ(p->items.size(), 3u);
  EXPECT_EQ(p->items[0].get(), root);
  EXPECT_EQ(p->items[2].get(), icon);
  EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));

  // The call comes from the document and targets Body, whose probe is disabled; the handler runs
  // all the same.
  p->onDone.Invoke();
  EXPECT_EQ(p->peer->calls, (std::vector<std::string>{"text done"}));

  // Built-in components and the rect block.
  auto* image = icon->GetComponent<engine::Image>();
  EXPECT_FLOAT_EQ(image->color().a, 0.5f);
  EXPECT_FALSE(image->raycastTarget);
  auto* body = engine::RectTransform::Of(root->FindChild("Body"));
  EXPECT_EQ(body->pivot(), engine::Vector2(0, 1));
  EXPECT_EQ(body->anchoredPosition(), engine::Vector2(10, -20));
  EXPECT_EQ(body->sizeDelta(), engine::Vector2(300, 200));
  // Unlike the plain vector field above, a scale given as two numbers keeps z at 1.
  EXPECT_EQ(body->localScale(), engine::Vector3(2, 2, 1));
  EXPECT_FLOAT_EQ(body->rotationZ(), 90);
  EXPECT_FALSE(root->FindChild("Body")->GetComponent<LayoutProbe>()->enabled());
}

TEST_F(LayoutTest, AwakeRunsOnlyOnceTheWholeTreeIsBound) {
  auto layout = Parse(kWindow);
  ASSERT_TRUE(layout);
  // Built without a parent and without assets, so the root stands on its own and the named sprite
  // has no lookup to come from.
  auto inst = layout->Instantiate();
  ASSERT_TRUE(inst);
  auto* p = inst.root->GetComponent<LayoutProbe>();
  EXPECT_TRUE(p->awake);
  // The peer lies below and after the root, yet its count was bound first.
  EXPECT_EQ(p->awake_peer_count, 42);
  // A disabled behaviour still wakes; an inactive object does not.
  EXPECT_TRUE(inst.root->FindChild("Body")->GetComponent<LayoutProbe>()->awake);
  GameObject* hidden = inst.root->FindChild("Body/Hidden");
  EXPECT_FALSE(hidden->GetComponent<LayoutProbe>()->awake);
  // The wake-up that was held back happens as soon as the object becomes active.
  hidden->SetActive(true);
  EXPECT_TRUE(hidden->GetComponent<LayoutProbe>()->awake);
}

TEST_F(LayoutTest, EachInstanceReferencesItsOwnObjects) {
  auto layout = Parse(kWindow);
  ASSERT_TRUE(layout);
  // Both instances get the same parent, so equal names and paths exist twice side by side.
  GameObject* parent = GameObject::Create("Layer");
  auto a = layout->Instantiate(parent);
  auto b = layout->Instantiate(parent);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a.root->parent(), parent);
  // A new instance is added after the children already there: index 0 for the first, 1 for the
  // second.
  EXPECT_EQ(b.root->GetSiblingIndex(), 1);
  // Paths are resolved within the instance being built. If references were shared through the
  // layout, one of these two lines would find the other window's icon.
  EXPECT_EQ(a.root->GetComponent<LayoutProbe>()->target.get(), a.root->FindChild("Body/Icon"));
  EXPECT_EQ(b.root->GetComponent<LayoutProbe>()->target.get(), b.root->FindChild("Body/Icon"));
}

TEST_F(LayoutTest, ButtonHandlersAreBoundByNameWithTheirArguments) {
  auto layout = Parse(kWindow);
  ASSERT_TRUE(layout);
  auto inst = layout->Instantiate();
  ASSERT_TRUE(inst);
  auto* button = inst.root->FindChild("Body/Button")->GetComponent<engine::Button>();
  ASSERT_NE(button, nullptr);
  // Calls that come from the document are counted as persistent and can be asked for by index, in
  // document order.
  EXPECT_EQ(button->onClick.GetPersistentEventCount(), 3);
  EXPECT_EQ(button->onClick.GetPersistentMethodName(0), "Btn_Int");
  int code_listener = 0;
  button->onClick.AddListener([&] { ++code_listener; });
  button->Press();
  // One press makes the three calls in order. The first and third target the root's probe and the
  // second goes to Body, so the root sees "int 3" and "plain" and Body sees "hi".
  EXPECT_EQ(inst.root->GetComponent<LayoutProbe>()->calls,
            (std::vector<std::string>{"int 3", "plain"}));
  EXPECT_EQ(inst.root->FindChild("Body")->GetComponent<LayoutProbe>()->calls,
            (std::vector<std::string>{"text hi"}));
  EXPECT_EQ(code_listener, 1);
  // Removing the code's listeners keeps the layout's calls.
  button->onClick.RemoveAllListeners();
  button->Press();
  EXPECT_EQ(code_listener, 1);
  // Two calls from the first press and the same two from the second make four.
  EXPECT_EQ(inst.root->GetComponent<LayoutProbe>()->calls.size(), 4u);
  // Handlers answer messages by name as well.
  EXPECT_TRUE(inst.root->SendMessage("Btn_Text", "msg"));
  // The message goes to the object, which passes it to the probe's handler together with its text.
  EXPECT_EQ(inst.root->GetComponent<LayoutProbe>()->calls.back(), "text msg");
}

TEST_F(LayoutTest, MissingSpritesAndFontsArePlaceholdersWithWarnings) {
  auto layout = Parse(R"({"root": {"name": "R", "components": [
      {"type": "Image", "sprite": "nowhere"}],
      "children": [{"name": "T", "components": [{"type": "Text", "font": "cjk", "text": "x"}]}]}})");
  ASSERT_TRUE(layout);
  auto inst = layout->Instantiate();
  ASSERT_TRUE(inst);
  auto* image = inst.root->GetComponent<engine::Image>();
  // The placeholder is a real sprite that carries the name asked for, so the missing picture can
  // still be identified.
  ASSERT_TRUE(image->sprite());
  EXPECT_EQ(image->sprite()->name, "nowhere");
  EXPECT_EQ(inst.root->FindChild("T")->GetComponent<engine::Text>()->fontName(), "cjk");
  // One warning for the sprite and one for the font; neither stops the layout from being built.
  EXPECT_EQ(inst.warnings.size(), 2u);
}

// A describes the material in full while B gives just its name, and both must end up with the same
// one.
TEST_F(LayoutTest, MaterialsAreSharedByNameWithinAnInstance) {
  auto layout = Parse(R"({"root": {"name": "R", "children": [
      {"name": "A", "components": [{"type": "Image",
         "material": {"name": "HotAir", "floats": {"_DistortionPower": 0.3}, "vectors": {"_Tint": [1, 0, 0, 1]}}}]},
      {"name": "B", "components": [{"type": "Image", "material": "HotAir"}]}]}})");
  ASSERT_TRUE(layout);
  auto inst = layout->Instantiate();
  ASSERT_TRUE(inst);
  auto& a = inst.root->FindChild("A")->GetComponent<engine::Image>()->material();
  auto& b = inst.root->FindChild("B")->GetComponent<engine::Image>()->material();
  // Compares the pointers and not the contents, so a change made through one image is seen by the
  // other.
  EXPECT_EQ(a, b);
  EXPECT_FLOAT_EQ(a->GetFloat("_DistortionPower"), 0.3f);
  EXPECT_EQ(a->GetVector("_Tint"), engine::Vector4(1, 0, 0, 1));
}

TEST_F(LayoutTest, LoadsFromAFileAndTheDemoLayoutBuilds) {
  testing_support::TempDir dir;
  // The temporary stream is closed at the end of this statement, so the file is complete before it
  // is loaded.
  std::ofstream(dir.File("Pop_Demo.json")) << R"({"root": {"name": "Pop"}})";
  std::string error;
  auto from_file = engine::Layout::Load(dir.File("Pop_Demo.json"), &error);
  ASSERT_TRUE(from_file) << error;
  // The document names no layout, so the file name without its extension is used.
  EXPECT_EQ(from_file->name(), "Pop_Demo");
  EXPECT_FALSE(engine::Layout::Load(dir.File("missing.json"), &error));
  EXPECT_NE(error.find("missing"), std::string::npos);

  // The demo file comes from the source tree, so a mistake made in it shows up here, either when
  // it is parsed or when it is built.
  auto demo =
      engine::Layout::Load(std::string(ZK_SOURCE_DIR) + "/content/demo/demo_layout.json", &error);
  ASSERT_TRUE(demo) << error;
  auto inst = demo->Instantiate();
  ASSERT_TRUE(inst) << inst.error;
  EXPECT_NE(inst.root->GetComponent<engine::Canvas>(), nullptr);
}

// A document with a fault, and what its error text has to contain. The first member names the case
// in test output.
struct BadLayout {
  const char* what;
  const char* text;
  const char* pointer;  // where the error points
  const char* message;  // part of the explanation
};

// Prints the short name of the case, so a failure does not show the struct's raw bytes or
// addresses.
void PrintTo(const BadLayout& c, std::ostream* os) {
  *os << c.what;
}

// Nests objects to the given depth and puts a leaf inside the innermost one. DeepLayout(1) gives
// {"root": {"name": "n", "children": [{"name": "leaf"}]}}, two objects deep.
std::string DeepLayout(int depth) {
  std::string text = R"({"root": )";
  for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
  text += R"({"name": "leaf"})";
  // Closes as many lists and objects as the loop above opened; the last brace belongs to the
  // document itself.
  for (int i = 0; i < depth; ++i) text += "]}";
  return text + "}";
}

class LayoutErrorTest : public testing_support::RuntimeTest,
                        public testing::WithParamInterface<BadLayout> {};

// Checks that a message alone is enough to find the fault: it must carry the layout's name, the
// path inside the document and an explanation.
TEST_P(LayoutErrorTest, FailsWithTheLayoutNameAndThePath) {
  const BadLayout& c = GetParam();
  // Taken before parsing, so that the last check can show that a refused document leaves no
  // objects in the runtime.
  size_t roots_before = rt().roots().size();
  std::string error;
  auto layout = engine::Layout::Parse(c.text, "Window_Bad", &error);
  EXPECT_FALSE(layout);
  EXPECT_NE(error.find("layout 'Window_Bad'"), std::string::npos) << error;
  EXPECT_NE(error.find(c.pointer), std::string::npos) << error;
  EXPECT_NE(error.find(c.message), std::string::npos) << error;
  EXPECT_EQ(rt().roots().size(), roots_before) << "nothing is built";
}

TEST_F(LayoutTest, DeepTreesAreRefusedBeforeTheyAreBuilt) {
  std::string error;
  // 100 levels and the leaf stay below the limit of 128, while 5000 are far above it and must give
  // an ordinary error instead of exhausting the stack.
  EXPECT_TRUE(engine::Layout::Parse(DeepLayout(100), "deep", &error)) << error;
  EXPECT_FALSE(engine::Layout::Parse(DeepLayout(5000), "deep", &error));
  EXPECT_NE(error.find("nested more than 128 deep"), std::string::npos) << error;
}

// The pointer is the path of keys and zero-based list positions down to the fault: a misspelled
// type in the first component of the root's first child is at /root/children/0/components/0/type.
// Where both an object and its child lack a name, the outer one is reported. Broken object paths,
// unknown methods and arguments of the wrong kind belong here too, because they must be found
// while parsing and not when the layout is built or the button is pressed.
INSTANTIATE_TEST_SUITE_P(
    Documents, LayoutErrorTest,
    testing::Values(
        BadLayout{"not json", R"({"root": )", "", "not valid JSON"},
        BadLayout{"no root", R"({})", "/root", "missing"},
        BadLayout{"unknown top key", R"({"root": {"name": "R"}, "extra": 1})", "/extra",
                  "unknown key"},
        BadLayout{"object without name", R"({"root": {"children": [{"active": true}]}})",
                  "/root/name", "needs a text name"},
        BadLayout{"child without name", R"({"root": {"name": "R", "children": [{}]}})",
                  "/root/children/0/name", "needs a text name"},
        BadLayout{"name with slash", R"({"root": {"name": "a/b"}})", "/root/name",
                  "may not contain"},
        BadLayout{"unknown object key", R"({"root": {"name": "R", "colour": 1}})", "/root/colour",
                  "unknown key"},
        BadLayout{"bad rect", R"({"root": {"name": "R", "rect": {"size": [1]}}})",
                  "/root/rect/size", "numbers"},
        BadLayout{"unknown rect key", R"({"root": {"name": "R", "rect": {"width": 3}}})",
                  "/root/rect/width", "unknown key"},
        BadLayout{
            "unknown type",
            R"({"root": {"name": "R", "children": [{"name": "C", "components": [{"type": "Imag"}]}]}})",
            "/root/children/0/components/0/type", "unknown component type 'Imag'"},
        BadLayout{"abstract or placement type",
                  R"({"root": {"name": "R", "components": [{"type": "RectTransform"}]}})",
                  "/root/components/0/type", "placement"},
        BadLayout{
            "unknown field",
            R"({"root": {"name": "R", "components": [{"type": "Image", "colour": [1,1,1]}]}})",
            "/root/components/0/colour", "'Image' has no field 'colour'"},
        BadLayout{"wrong value",
                  R"({"root": {"name": "R", "components": [{"type": "Text", "fontSize": "big"}]}})",
                  "/root/components/0/fontSize", "expected an integer"},
        BadLayout{"bad colour",
                  R"({"root": {"name": "R", "components": [{"type": "Image", "color": "#12"}]}})",
                  "/root/components/0/color", "colour"},
        BadLayout{
            "enabled on a plain component",
            R"({"root": {"name": "R", "components": [{"type": "GraphicRaycaster", "enabled": 1}]}})",
            "/root/components/0/enabled", "expected true or false"},
        BadLayout{
            "broken object path",
            R"({"root": {"name": "R", "components": [{"type": "LayoutProbe", "target": "Nope/Icon"}]}})",
            "/root/components/0/target", "no object at path 'Nope/Icon'"},
        BadLayout{
            "broken path in a list",
            R"({"root": {"name": "R", "components": [{"type": "LayoutProbe", "items": [".", "X"]}]}})",
            "/root/components/0/items/1", "no object at path 'X'"},
        BadLayout{
            "component missing at path",
            R"({"root": {"name": "R", "components": [{"type": "LayoutProbe", "image": "."}]}})",
            "/root/components/0/image", "no component of type Image"},
        BadLayout{
            "component of the wrong type",
            R"({"root": {"name": "R", "components": [{"type": "Text"}, {"type": "LayoutProbe", "image": ".:Text"}]}})",
            "/root/components/1/image", "is not a Image"},
        BadLayout{
            "unknown method",
            R"({"root": {"name": "R", "components": [{"type": "LayoutProbe"}, {"type": "Image"},
                     {"type": "Button", "onClick": [{"target": ".", "method": "Btn_Nope"}]}]}})",
            "/root/components/2/onClick/0/method", "has a method 'Btn_Nope'"},
        BadLayout{"method on the wrong component",
                  R"({"root": {"name": "R", "components": [{"type": "Image"},
                     {"type": "Button", "onClick": [{"target": ".:Image", "method": "Btn_Plain"}]}]}})",
                  "/root/components/1/onClick/0/method", "'Image' has no method 'Btn_Plain'"},
        BadLayout{
            "wrong argument kind",
            R"({"root": {"name": "R", "components": [{"type": "LayoutProbe"}, {"type": "Image"},
                     {"type": "Button", "onClick": [{"target": ".", "method": "Btn_Int", "arg": "three"}]}]}})",
            "/root/components/2/onClick/0/arg", "takes an integer argument"},
        BadLayout{
            "call without target",
            R"({"root": {"name": "R", "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"method": "x"}]}]}})",
            "/root/components/1/onClick", "expected {\"target\""}));

}  // namespace layout_test
