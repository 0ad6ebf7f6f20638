/*
 * These tests cover helpers for searching and changing object trees, placing and colouring
 * elements, and reading or formatting text, numbers and collections. The tree tests share a small
 * hierarchy built in SetUp, where two objects carry the same name at different depths, so the
 * result tells which search order was used. Helpers that report through the log run on the runtime
 * fixture, which lets a test count lines, while pure text and collection helpers use plain tests.
 * Tables of cases drive the parsers and formatters, with fallback values chosen so that a refusal
 * shows.
 */
#include "core/helpers/engine_extensions.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "core/helpers/extend_class.h"
#include "core/tools/tools_colors.h"
#include "engine/animation.h"
#include "engine/layout.h"
#include "support/runtime_fixture.h"

namespace ext_test {
// Record for the clone test. It has a list field so that a shallow copy could be told from a deep
// one.
struct Note {
  std::string Text = "t";
  std::vector<int> Pages;
};
ZK_JSON_RECORD(Note, Text, Pages)
}  // namespace ext_test

namespace {

using engine::GameObject;
using E = EngineExtensions;

class EngineExtensionsTest : public testing_support::RuntimeTest {
 protected:
  // root
  //   a (tag "Clue")
  //     target      <- grandchild named like a later child
  //   target (Image)
  void SetUp() override {
    RuntimeTest::SetUp();
    root = GameObject::Create("root");
    a = GameObject::Create("a", root);
    a->tag = "Clue";
    deep = GameObject::Create("target", a);
    // Created after a, so a depth-first walk meets deep before it, while a breadth-first walk
    // meets this one first.
    shallow = GameObject::Create("target", root);
    shallow->AddComponent<engine::Image>();
    deep->AddComponent<engine::Image>();
  }
  GameObject* root = nullptr;
  GameObject* a = nullptr;
  GameObject* deep = nullptr;
  GameObject* shallow = nullptr;
};

TEST_F(EngineExtensionsTest, BreadthFirstFindsTheRootThenTheShallowestMatch) {
  // The start object is itself a candidate, not just its descendants.
  EXPECT_EQ(E::FindChild_ByName(root, "root"), root);
  EXPECT_EQ(E::FindChild_ByName(root, "target"), shallow);
  EXPECT_EQ(E::FindChild_ByName(root, "missing"), nullptr);
  EXPECT_EQ(E::FindChild_ByTag(root, "Clue"), a);
}

TEST_F(EngineExtensionsTest, DepthFirstFindsTheFirstMatchInPreOrder) {
  // Pre-order goes root, a, deep and stops there. Breadth-first goes root, a, shallow, so the same
  // name gives another component.
  EXPECT_EQ(E::FindComponent_DFS<engine::Image>(root, "target"),
            deep->GetComponent<engine::Image>());
  EXPECT_EQ(E::FindComponent_BFS<engine::Image>(root, "target"),
            shallow->GetComponent<engine::Image>());
  EXPECT_EQ(E::FindChildObjectByName(root, "target"), deep);
}

TEST_F(EngineExtensionsTest, MissingChildOrComponentIsLoggedAsTheirFormsSay) {
  EXPECT_EQ(E::FindComponent_DFS<engine::Image>(root, "nobody"), nullptr);
  EXPECT_EQ(CountLogs(engine::LogType::Error, "cann't find child transform nobody in root"), 1);
  // The object exists but holds an Image, not a Text, so this is the missing-component case and
  // has its own message.
  EXPECT_EQ(E::FindComponent_BFS<engine::Text>(root, "target"), nullptr);
  EXPECT_EQ(CountLogs(engine::LogType::Error, "Component is null, type = "), 1);
  EXPECT_EQ(E::FindComponent_BFS<engine::Image>(root, "nobody"), nullptr);  // no line
  EXPECT_EQ(E::FindComponent<engine::Image>(root, "a/nothing"), nullptr);
  EXPECT_EQ(CountLogs(engine::LogType::Error, "Transform is null, name = a/nothing"), 1);
  EXPECT_EQ(E::FindComponent<engine::Image>(root, "a/target"), deep->GetComponent<engine::Image>());
  // The last argument turns the error line off, which is why the count below is still 1 after two
  // failed lookups.
  EXPECT_EQ(E::FindComponent<engine::Image>(root, "a/nothing", false), nullptr);
  EXPECT_EQ(CountLogs(engine::LogType::Error, "Transform is null"), 1);
}

TEST_F(EngineExtensionsTest, VisitorResultEqualToTheFailValueIsPassedOver) {
  int visited = 0;
  // The last two arguments are the start value handed to the visitor, ignored here, and the fail
  // value. Returning -1 for root and a keeps the walk going; 7 differs from it, so the walk ends
  // and deep is never visited.
  int found = E::BFSVisit<int>(
      root,
      [&](GameObject* o, int) {
        ++visited;
        return o == shallow ? 7 : -1;
      },
      0, -1);
  EXPECT_EQ(found, 7);
  EXPECT_EQ(visited, 3);  // root, a, target (shallow)
}

TEST_F(EngineExtensionsTest, GetChildrenIsPostOrderAndSkipsHiddenWhenAsked) {
  // Hiding a also hides deep, whose own flag stays on. The second search therefore drops deep
  // because of its parent.
  a->SetActive(false);
  std::vector<engine::Image*> all;
  E::GetChildren(root, true, all);
  EXPECT_THAT(all, testing::ElementsAre(deep->GetComponent<engine::Image>(),
                                        shallow->GetComponent<engine::Image>()));
  std::vector<engine::Image*> shown;
  E::GetChildren(root, false, shown);
  EXPECT_THAT(shown, testing::ElementsAre(shallow->GetComponent<engine::Image>()));
  // The new leaf has no Image, so the search climbs and stops at the nearest ancestor with one. It
  // still works below the hidden a.
  EXPECT_EQ(E::GetComponentsInParent<engine::Image>(GameObject::Create("leaf", deep)),
            deep->GetComponent<engine::Image>());
}

TEST_F(EngineExtensionsTest, GetChildByNameSearchesSubtreesOfConsideredChildren) {
  EXPECT_EQ(E::GetChildByName(root, "target"), deep);  // a's subtree comes before the later child
  root->SetActive(false);
  // Hiding root alone empties the result when both flags are false, although a and the two targets
  // keep their own flags on.
  EXPECT_EQ(E::GetChildByName(root, "target", false, false), nullptr);
}

TEST_F(EngineExtensionsTest, RemoveAllChildKeepsTheExcludedOne) {
  E::RemoveAllChild(root, shallow, true);
  // Read without stepping a frame, so the removal has to be complete when the call returns.
  ASSERT_EQ(root->childCount(), 1);
  EXPECT_EQ(root->GetChild(0), shallow);
}

// parent_active and self_active set up the state, value is the request, and self_after is the
// element's own flag afterwards, whatever its parent shows.
struct ActiveCase {
  const char* what;
  bool parent_active;
  bool self_active;
  bool value;
  bool self_after;
};

class SetActiveTest : public EngineExtensionsTest,
                      public testing::WithParamInterface<ActiveCase> {};

TEST_P(SetActiveTest, SwitchesTheOwnFlagAsNeeded) {
  const ActiveCase& c = GetParam();
  auto* parent = GameObject::Create("panel");
  auto* element = GameObject::Create("icon", parent);
  auto* image = element->AddComponent<engine::Image>();
  element->SetActive(c.self_active);
  parent->SetActive(c.parent_active);
  E::SetActive(image, c.value);
  EXPECT_EQ(element->activeSelf(), c.self_after) << c.what;
  E::SetActive(image, c.value);  // a second call changes nothing
  EXPECT_EQ(element->activeSelf(), c.self_after) << c.what;
  // A null component is accepted. The cast gives the null a type, so the call can be resolved.
  E::SetActive(static_cast<engine::Graphic*>(nullptr), true);
}

// The own flag is what counts, not what is visible. Under a hidden parent the element is unseen
// either way, yet a request to show sets its flag and a request to hide clears it, so it is right
// once the parent appears.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetActiveTest,
    testing::Values(ActiveCase{"hidden under hidden parent, shown", false, false, true, true},
                    ActiveCase{"shown under shown parent, hidden", true, true, false, false},
                    ActiveCase{"own flag on under hidden parent, hidden", false, true, false,
                               false},
                    ActiveCase{"already shown", true, true, true, true}));

TEST_F(EngineExtensionsTest, PlayLastFrameShowsTheDefaultClipsEndAtOnce) {
  // "Open" slides the panel in; an event at its start has no receiver, so
  // firing it would log a warning.
  std::string error;
  // "Close" is listed first while the clip field names "Open", so taking the first clip in place
  // of the default would leave the panel at 0.
  auto layout = engine::Layout::Parse(R"({"root": {"name": "Door", "components": [
    {"type": "Animation", "clip": "Open", "playAutomatically": false, "clips": [
      {"name": "Close", "length": 1},
      {"name": "Open", "length": 1,
       "tracks": [{"path": "Panel", "property": "anchoredPosition", "keys": [[0, [0, 0]], [1, [100, 0]]]}],
       "events": [{"time": 0, "method": "OpenStarts"}]}]}],
    "children": [{"name": "Panel", "components": [{"type": "Image"}]}]}})",
                                      "Door", &error);
  ASSERT_TRUE(layout) << error;
  auto inst = layout->Instantiate();
  ASSERT_TRUE(inst) << inst.error;
  auto* animation = inst.root->GetComponent<engine::Animation>();
  auto* panel = engine::RectTransform::Of(inst.root->FindChild("Panel"));
  // Another clip is running and the default clip has half speed, so the checks below can show that
  // the call stops the one and puts the other back to 1.
  ASSERT_TRUE(animation->Play("Close"));
  animation->State("Open")->speed = 0.5f;

  E::PlayLastFrame(animation);
  // Checked before any frame is stepped: the key at time 1 puts x at 100, so the pose must be
  // applied within the call itself.
  EXPECT_FLOAT_EQ(panel->anchoredPosition().x, 100);
  const engine::AnimationState* open = animation->State("Open");
  EXPECT_TRUE(open->playing);
  EXPECT_FALSE(animation->IsPlaying("Close"));
  EXPECT_FLOAT_EQ(open->time, 1);
  EXPECT_FLOAT_EQ(open->speed, 1);

  // The clip is already at its end, so stepping on finishes it. Its pose has to outlast the
  // playing state.
  Frames(3);
  EXPECT_FLOAT_EQ(panel->anchoredPosition().x, 100) << "the last frame stays";
  EXPECT_FALSE(animation->IsPlaying("Open"));
  EXPECT_EQ(CountLogs("has no receiver"), 0) << "nothing before the end is due";
  E::PlayLastFrame(nullptr);
}

TEST_F(EngineExtensionsTest, SetActiveTryReturnsItsArgument) {
  // The argument comes back even when it is null, so a call can be used inside an expression
  // without a check first.
  EXPECT_EQ(E::SetActiveTry(a, false), a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(E::SetActiveTry(static_cast<engine::Image*>(nullptr), true), nullptr);
}

TEST_F(EngineExtensionsTest, ResetPutsLocalPlacementBack) {
  auto* t = root->AddComponent<engine::Transform>();
  t->set_localPosition({3, 4, 5});
  t->set_localScale({2, 2, 2});
  t->set_rotationZ(30);
  E::Reset(root);
  EXPECT_EQ(t->localPosition().x, 0);
  EXPECT_EQ(t->localScale().y, 1);
  // Reset puts position and scale back but leaves the rotation at 30. Clearing that as well takes
  // InitTransformLocal.
  EXPECT_EQ(t->rotationZ(), 30);
  E::InitTransformLocal(t);
  EXPECT_EQ(t->rotationZ(), 0);
  E::SetLocalPositionY(t, 9);
  EXPECT_EQ(t->localPosition().y, 9);
  E::Reset(nullptr);
}

TEST_F(EngineExtensionsTest, ColoursFromNumbersAndHexTexts) {
  auto* image = shallow->GetComponent<engine::Image>();
  // Channels are given from 0 to 255 and stored as fractions: 51 / 255 = 0.2.
  E::SetColor255(image, 255, 0, 51, 255);
  EXPECT_FLOAT_EQ(image->color().b, 0.2f);
  // 300 / 255 would be about 1.18, so the value is held at 1. The colour channels stay as they
  // were.
  E::SetAlpha(image, 300);  // clamped
  EXPECT_FLOAT_EQ(image->color().a, 1.0f);
  EXPECT_FLOAT_EQ(image->color().r, 1.0f);
  // The helper of the same name in this class divides without a limit: 510 / 255 = 2. The two are
  // not interchangeable for values above 255.
  ExtendClass::SetAlpha(image, 510);  // not clamped
  EXPECT_FLOAT_EQ(image->color().a, 2.0f);
  // With eight digits the last pair is the alpha: hex 80 is 128, so 128 / 255.
  E::SetColorHex(image, "#00FF0080");
  EXPECT_FLOAT_EQ(image->color().g, 1.0f);
  EXPECT_NEAR(image->color().a, 128 / 255.0f, 1e-6);
  auto c = Zelkor::SDK::Tools::GetColor(255, 0, 128, 255);
  EXPECT_FLOAT_EQ(c.r, 1);
  EXPECT_FLOAT_EQ(c.g, 0);
  EXPECT_FLOAT_EQ(c.b, 128 / 255.0f);
  EXPECT_FLOAT_EQ(c.a, 1);
}

struct HexCase {
  const char* text;
  float r, g, b, a;
};

class ColorHexTest : public testing::TestWithParam<HexCase> {};

TEST_P(ColorHexTest, Parses) {
  auto c = Z_SDK::Tools::GetColorHex(GetParam().text);
  EXPECT_NEAR(c.r, GetParam().r, 1e-6) << GetParam().text;
  EXPECT_NEAR(c.g, GetParam().g, 1e-6) << GetParam().text;
  EXPECT_NEAR(c.b, GetParam().b, 1e-6) << GetParam().text;
  EXPECT_NEAR(c.a, GetParam().a, 1e-6) << GetParam().text;
}

// Six digits mean full alpha, and names match in either case. Text that cannot be read, including
// the three-digit form, gives zero in all four channels, so it comes out transparent and not as
// opaque black.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorHexTest,
    testing::Values(HexCase{"#FF8000", 1, 128 / 255.0f, 0, 1},
                    HexCase{"#ff800040", 1, 128 / 255.0f, 0, 64 / 255.0f},
                    HexCase{"red", 1, 0, 0, 1},
                    HexCase{"Grey", 128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1},
                    HexCase{"#GG0000", 0, 0, 0, 0}, HexCase{"#FFF", 0, 0, 0, 0},
                    HexCase{"", 0, 0, 0, 0}, HexCase{"notacolour", 0, 0, 0, 0}));

TEST_F(EngineExtensionsTest, RandomColourUsesTheThreeShuffledValues) {
  auto* image = shallow->GetComponent<engine::Image>();
  for (int i = 0; i < 20; ++i) {
    engine::Color c = E::SetRandomColor(image);
    std::vector<float> v{c.r, c.g, c.b};
    // The channels are shuffled, so they are sorted before checking: the largest must be 1 and the
    // smallest at least 200 / 255. Repeating the draw covers different orders.
    std::sort(v.begin(), v.end());
    EXPECT_NEAR(v[2], 1.0f, 1e-6);
    EXPECT_GE(v[0], 200 / 255.0f - 1e-6);
    EXPECT_EQ(c.a, 1.0f);
    EXPECT_EQ(image->color().r, c.r);
  }
}

struct IntCase {
  const char* text;
  int expected;
};

class ToIntTest : public testing::TestWithParam<IntCase> {};

TEST_P(ToIntTest, Reads) {
  // -99 is the fallback and no case reads as that number, so getting it back always means the text
  // was refused.
  EXPECT_EQ(E::ToInt(GetParam().text, -99), GetParam().expected) << GetParam().text;
}

// A fraction is cut toward zero, so 7.9 gives 7 and -3.5 gives -3. Spaces around the number and a
// plus sign are accepted. A missing leading digit, a second point or a value beyond 32 bits gives
// the fallback.
INSTANTIATE_TEST_SUITE_P(Cases, ToIntTest,
                         testing::Values(IntCase{"7.9", 7}, IntCase{"12.5", 12},
                                         IntCase{"1.2.3", -99}, IntCase{"", -99}, IntCase{"42", 42},
                                         IntCase{"-3.5", -3}, IntCase{" 8 ", 8}, IntCase{"+4", 4},
                                         IntCase{"abc", -99}, IntCase{".5", -99},
                                         IntCase{"99999999999", -99}));

TEST(NumberTextTest, LongAndFloat) {
  EXPECT_EQ(E::ToLong("1700000000000"), 1700000000000);
  // Unlike ToInt, this reader refuses a fraction outright and returns the fallback.
  EXPECT_EQ(E::ToLong("1.5", 3), 3);
  EXPECT_EQ(E::ToLong("", 4), 4);
  EXPECT_FLOAT_EQ(E::ToFloat("2.5"), 2.5f);
  // Commas between digit groups are skipped, not taken as a decimal point.
  EXPECT_FLOAT_EQ(E::ToFloat("1,234.5"), 1234.5f);
  EXPECT_FLOAT_EQ(E::ToFloat("1e2"), 100.0f);
  EXPECT_FLOAT_EQ(E::ToFloat("x", 6), 6.0f);
  EXPECT_FLOAT_EQ(E::ToFloat("", 1), 1.0f);
}

TEST(NumberTextTest, FloatIgnoresTheDeviceLanguage) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  // Copied because a later setlocale call may overwrite the text that the returned pointer refers
  // to.
  std::string saved = old ? old : "C";
  // German writes decimals with a comma, so a reader that follows the locale would stop at the
  // point and give 2. Where the locale is not installed the call returns null and the branch is
  // skipped.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
    EXPECT_FLOAT_EQ(E::ToFloat("2.5"), 2.5f);
    // The locale belongs to the whole process, so it is put back before other tests run.
    std::setlocale(LC_NUMERIC, saved.c_str());
  }
  EXPECT_FLOAT_EQ(E::ToFloat("2.5"), 2.5f);
}

struct DurationTextCase {
  int seconds;
  const char* day_hour_min;
  const char* min_second;
};

class DurationTextTest : public testing::TestWithParam<DurationTextCase> {};

TEST_P(DurationTextTest, Formats) {
  EXPECT_EQ(E::_ToDayHourMin(GetParam().seconds), GetParam().day_hour_min);
  EXPECT_EQ(E::_ToMinSecond(GetParam().seconds), GetParam().min_second);
}

// The first form shows the two largest units: 90061 s is 1 day, 1 hour, 1 minute and 1 second, and
// the last two are dropped. A zero in the second unit is kept, as for 3600. The second form never
// rolls minutes over into hours: 90061 / 60 is 1501 with 1 left.
INSTANTIATE_TEST_SUITE_P(Cases, DurationTextTest,
                         testing::Values(DurationTextCase{90061, "1天1时", "1501:01"},
                                         DurationTextCase{3660, "1时1分", "61:00"},
                                         DurationTextCase{59, "59秒", "00:59"},
                                         DurationTextCase{65, "1分5秒", "01:05"},
                                         DurationTextCase{3600, "1时0分", "60:00"},
                                         DurationTextCase{0, "0秒", "00:00"}));

TEST(DurationTextTest, LongOverloadCutsTo32Bits) {
  EXPECT_EQ(E::_ToDayHourMin(int64_t{59}), "59秒");
  // 2^32 + 59 keeps only its low 32 bits, which are 59.
  EXPECT_EQ(E::_ToDayHourMin((int64_t{1} << 32) + 59), "59秒");
}

TEST(TextHelpersTest, LastSuffixAndSplitAndGroups) {
  EXPECT_EQ(E::GetLastSuffix("bundles/ui/window_start", "/"), "window_start");
  EXPECT_EQ(E::GetLastSuffix("bundles/ui/", "/"), "");
  // Without a separator the result is empty, not the whole text, so callers cannot use it as a
  // plain file name fallback.
  EXPECT_EQ(E::GetLastSuffix("nosep", "/"), "");
  EXPECT_THAT(E::Split_Regex("a1b22c", "[0-9]+"), testing::ElementsAre("a", "b", "c"));
  // The empty piece after a trailing separator is kept.
  EXPECT_THAT(E::Split_Regex("a,b,", ","), testing::ElementsAre("a", "b", ""));
  // A lone bracket is not a valid pattern. The text then comes back whole and nothing is thrown.
  EXPECT_THAT(E::Split_Regex("a(b", "("), testing::ElementsAre("a(b"));
  EXPECT_EQ(E::_ToStringN0(1234567), "1,234,567");
  EXPECT_EQ(E::_ToStringN0(-1000), "-1,000");
  EXPECT_EQ(E::_ToStringN0(999), "999");
}

class RandomValueTest : public testing_support::RuntimeTest {};

TEST_F(RandomValueTest, StaysWithinBothEndsAndRefusesBadLists) {
  std::vector<int64_t> range{3, 5};
  std::set<int64_t> seen;
  // Enough draws that 3, 4 and 5 should all turn up, which the check after the loop requires.
  for (int i = 0; i < 400; ++i) {
    int64_t v = E::ToRandomValue(&range);
    EXPECT_GE(v, 3);
    EXPECT_LE(v, 6);
    seen.insert(v);
  }
  EXPECT_TRUE(seen.count(3) && seen.count(4) && seen.count(5));
  std::vector<std::string> texts{"10", "10"};
  EXPECT_GE(E::ToRandomValue(&texts), 10);
  std::vector<int64_t> one{1};
  // Fewer than two entries is refused with 0 and an error line. The null list below is treated the
  // same way, which makes the two lines counted.
  EXPECT_EQ(E::ToRandomValue(&one), 0);
  EXPECT_EQ(E::ToRandomValue(static_cast<const std::vector<int64_t>*>(nullptr)), 0);
  EXPECT_EQ(CountLogs(engine::LogType::Error, "===数组长度不够或者为空"), 2);
}

TEST(CollectionHelpersTest, MergeKeepsTheFirstMapsValue) {
  std::map<std::string, int> first{{"a", 1}, {"b", 2}};
  std::map<std::string, int> second{{"b", 20}, {"c", 30}};
  // "b" is in both maps and keeps 2 from the first. Keys found only in the second are added.
  EXPECT_EQ(E::Merge(first, second), (std::map<std::string, int>{{"a", 1}, {"b", 2}, {"c", 30}}));
  std::vector<int> empty;
  EXPECT_TRUE(E::IsNullOrEmpty(&empty));
  EXPECT_TRUE(E::IsNullOrEmpty(static_cast<std::vector<int>*>(nullptr)));
}

TEST(CollectionHelpersTest, ShuffleKeepsTheItems) {
  std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
  E::RandomSortList(items);
  // A shuffle may return any order, even the original one, so only the sorted contents are
  // compared. The empty list below checks that there is no minimum size.
  std::vector<int> sorted = items;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  std::vector<int> none;
  E::RandomSortList(none);
}

TEST(CollectionHelpersTest, CloneIsADeepCopy) {
  ext_test::Note note{"clue", {1, 2}};
  auto copy = E::CloneObj(note);
  ASSERT_TRUE(copy);
  // Changing the copy's list must leave the source with its two pages, which proves that the list
  // was not shared.
  copy->Pages.push_back(3);
  EXPECT_EQ(note.Pages.size(), 2u);
  EXPECT_EQ(copy->Text, "clue");
}

class ExtendClassTest : public testing_support::RuntimeTest {};

TEST_F(ExtendClassTest, AnchoredPositionsNeedARectangle) {
  auto* with = GameObject::Create("with");
  auto* rect = engine::RectTransform::Require(*with);
  auto* img1 = with->AddComponent<engine::Image>();
  auto* other = GameObject::Create("other");
  engine::RectTransform::Require(*other);
  auto* img2 = other->AddComponent<engine::Image>();
  auto* bare_object = GameObject::Create("bare");
  bare_object->AddComponent<engine::Transform>();  // a plain placement, no rectangle
  auto* bare = bare_object->AddComponent<engine::Image>();

  ExtendClass::SetUIPositionAn(img1, 10, 20);
  EXPECT_EQ(rect->anchoredPosition().x, 10);
  ExtendClass::SetUIPositionAn(img2, -5, 5);
  // img1 was at (10, 20) and img2 at (-5, 5), so after the swap img1 reads x = -5 and img2 reads y
  // = 20.
  ExtendClass::SwapUIPositionAn(img1, img2);
  EXPECT_EQ(ExtendClass::GetUIPositionAn(img1).x, -5);
  EXPECT_EQ(ExtendClass::GetUIPositionAn(img2).y, 20);

  // One side has no rectangle, so nothing moves, not even the side that has one. This call and the
  // read of bare below together account for the two error lines; that read falls back to 0.
  ExtendClass::SwapUIPositionAn(img1, bare);
  EXPECT_EQ(ExtendClass::GetUIPositionAn(img1).x, -5);  // unchanged
  EXPECT_EQ(ExtendClass::GetUIPositionAn(bare).x, 0);
  EXPECT_EQ(CountLogs(engine::LogType::Error, "RectTransform"), 2);
  EXPECT_EQ(ExtendClass::GetRectTransform(with), rect);
  EXPECT_EQ(ExtendClass::GetRectTransform(bare->gameObject()), nullptr);
}

TEST_F(ExtendClassTest, IsNullAndTextColour) {
  EXPECT_TRUE(ExtendClass::IsNull(std::string()));
  EXPECT_TRUE(ExtendClass::IsNull(static_cast<const std::string*>(nullptr)));
  // An absent optional counts as null just as an empty text does.
  EXPECT_TRUE(ExtendClass::IsNull(std::optional<std::string>()));
  EXPECT_FALSE(ExtendClass::IsNull(std::string("x")));
  auto* text = GameObject::Create("t")->AddComponent<engine::Text>();
  ExtendClass::SetColor(text, 0, 255, 0, 255);
  EXPECT_FLOAT_EQ(text->color().g, 1.0f);
  auto* parent = GameObject::Create("p");
  parent->AddComponent<engine::Transform>();
  // Builds p/b/c. The lookups below take paths relative to p, with a slash between levels.
  GameObject::Create("c", GameObject::Create("b", parent))->AddComponent<engine::Image>();
  EXPECT_NE(ExtendClass::GetComponent<engine::Image>(parent->transform(), "b/c"), nullptr);
  EXPECT_EQ(ExtendClass::GetComponent<engine::Image>(parent->transform(), "b/x"), nullptr);
}

}  // namespace
