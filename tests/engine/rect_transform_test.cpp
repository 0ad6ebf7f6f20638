// Rect geometry: anchors, pivots, scale, rotation and nesting, and the root
// canvas that follows the screen through its scaler.
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/canvas.h"
#include "engine/canvas_scaler.h"
#include "engine/rect_transform.h"
#include "support/runtime_fixture.h"

namespace {

using engine::CanvasScaler;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Compares x and y only; z is ignored. The text names the step that failed, as one test calls this
// several times.
void ExpectNear(Vector3 a, Vector3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3) << what;
}

// Builds bare rects without a canvas, so a root rect sits at the world origin until moved, and
// expected positions can be worked out by hand. Anchors and pivot start at the centre.
class RectGeometryTest : public testing_support::RuntimeTest {
 protected:
  RectTransform* MakeRect(const char* name, GameObject* parent, Vector2 size) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rt->set_sizeDelta(size);
    return rt;
  }
};

// With anchors at 0 and 1 the size is the parent's size plus sizeDelta: 400 - 20 = 380 and 300 -
// 10 = 290. A negative delta is therefore an inset, not a negative size.
TEST_F(RectGeometryTest, StretchAnchorsFollowTheParentSize) {
  RectTransform* parent = MakeRect("parent", nullptr, {400, 300});
  RectTransform* child = MakeRect("child", parent->gameObject(), {-20, -10});
  child->set_anchorMin({0, 0});
  child->set_anchorMax({1, 1});
  EXPECT_FLOAT_EQ(child->rect().width, 380);
  EXPECT_FLOAT_EQ(child->rect().height, 290);
  // Growing the parent grows the child in the same frame.
  parent->set_sizeDelta({600, 300});
  EXPECT_FLOAT_EQ(child->rect().width, 580);
  // Offsets from the anchors: 10 in from each side horizontally.
  EXPECT_EQ(child->offsetMin(), Vector2(10, 5));
  // The centre pivot splits the delta of (-20, -10) evenly, which gives 10 and 5 on each side.
  EXPECT_EQ(child->offsetMax(), Vector2(-10, -5));
  // Moving the lower-left offset leaves the upper-right one in place, so the size takes up the
  // change: 600 - 10 = 590 and 300 - 5 = 295.
  child->set_offsetMin({0, 0});
  EXPECT_FLOAT_EQ(child->rect().width, 590);
  EXPECT_FLOAT_EQ(child->rect().height, 295);
  EXPECT_EQ(child->offsetMax(), Vector2(-10, -5));
}

TEST_F(RectGeometryTest, PivotPlacesTheRectAroundTheAnchoredPosition) {
  RectTransform* parent = MakeRect("parent", nullptr, {400, 300});
  RectTransform* child = MakeRect("child", parent->gameObject(), {100, 50});
  child->set_pivot({0, 1});
  child->set_anchoredPosition({10, 20});
  // The rect is given relative to the pivot. With the pivot at the upper left it runs from 0 to
  // 100 across and from -50 to 0 up.
  EXPECT_EQ(child->rect(), engine::Rect(0, -50, 100, 50));
  ExpectNear(child->localPosition(), {10, 20}, "centre anchors");
  // Anchored to the parent's upper-left corner instead.
  child->set_anchorMin({0, 1});
  // The parent's upper-left corner is (-200, 150) from its centre; adding the anchored (10, 20)
  // gives (-190, 170).
  child->set_anchorMax({0, 1});
  ExpectNear(child->localPosition(), {-190, 170}, "corner anchors");
  // Corner 0 is the lower left and corner 2 the upper right. From the pivot at (-190, 170) they
  // lie 50 down and 100 across. The parent is at the origin, so world and parent space agree here.
  auto corners = child->GetWorldCorners();
  ExpectNear(corners[0], {-190, 120}, "lower left");
  ExpectNear(corners[2], {-90, 170}, "upper right");
  // Setting the local position moves the anchored one by the same amount.
  child->set_localPosition({0, 0, 0});
  // The move from (-190, 170) to the origin is (190, -170), and added to (10, 20) that gives (200,
  // -150).
  EXPECT_EQ(child->anchoredPosition(), Vector2(200, -150));
}

TEST_F(RectGeometryTest, NestedScaleAndRotationCompose) {
  RectTransform* root = MakeRect("root", nullptr, {1000, 1000});
  root->set_localPosition({500, 500, 0});
  RectTransform* mid = MakeRect("mid", root->gameObject(), {200, 100});
  mid->set_anchoredPosition({100, 0});
  mid->set_localScale({2, 2, 1});
  RectTransform* leaf = MakeRect("leaf", mid->gameObject(), {10, 10});
  leaf->set_anchoredPosition({10, 0});
  // leaf centre: root (500,500) + mid offset 100 + 2 * 10.
  ExpectNear(leaf->position(), {620, 500}, "scaled");
  auto c = leaf->GetWorldCorners();
  // The mid's scale of 2 also doubles the leaf's size, so its corners lie 10 from the centre
  // instead of 5.
  ExpectNear(c[0], {610, 490}, "scaled lower left");
  ExpectNear(c[2], {630, 510}, "scaled upper right");

  mid->set_rotationZ(90);
  // A quarter turn about the mid's centre turns +x into +y.
  ExpectNear(leaf->position(), {600, 520}, "rotated");
  c = leaf->GetWorldCorners();
  // Corners keep their index in the rect's own space whatever the rotation. The offset (-10, -10)
  // from the centre turns into (10, -10), which added to (600, 520) gives (610, 510).
  ExpectNear(c[0], {610, 510}, "rotated lower-left corner lands upper right");

  Vector2 local;
  // The inverse runs back through rotation, scale and both parents; the leaf's own centre must
  // come out as its local origin.
  ASSERT_TRUE(leaf->WorldToLocal({600, 520}, local));
  EXPECT_NEAR(local.x, 0, 1e-3);
  EXPECT_NEAR(local.y, 0, 1e-3);
  // The zero scale is on the parent, not on the leaf: one flat axis anywhere up the chain is
  // enough to make the call return false.
  mid->set_localScale({0, 1, 1});
  EXPECT_FALSE(leaf->WorldToLocal({600, 520}, local)) << "a flattened rect has no inverse";
}

TEST_F(RectGeometryTest, ReparentingKeepsWorldPlaceUnlessAsked) {
  RectTransform* a = MakeRect("a", nullptr, {100, 100});
  a->set_localPosition({100, 0, 0});
  RectTransform* b = MakeRect("b", nullptr, {100, 100});
  b->set_localPosition({-50, 0, 0});
  b->set_localScale({2, 2, 1});
  RectTransform* item = MakeRect("item", a->gameObject(), {10, 10});
  item->set_anchoredPosition({10, 0});
  ExpectNear(item->position(), {110, 0}, "before");

  item->SetParent(b);
  // To stay at 110 under a parent at -50 with scale 2, the local x becomes (110 + 50) / 2 = 80 and
  // the local scale 1 / 2.
  ExpectNear(item->position(), {110, 0}, "world kept");
  EXPECT_NEAR(item->localScale().x, 0.5f, 1e-5);
  EXPECT_NEAR(item->anchoredPosition().x, 80, 1e-3);

  // With false the local values are carried over as they are, so the world x becomes 100 + 80 =
  // 180.
  item->SetParent(a, false);
  EXPECT_NEAR(item->anchoredPosition().x, 80, 1e-3) << "local kept";
  ExpectNear(item->position(), {180, 0}, "moved with the local layout");
}

TEST_F(RectGeometryTest, RootCanvasCoversTheScreen) {
  engine::Application::Facts().screenWidth = 800;
  engine::Application::Facts().screenHeight = 600;
  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<engine::Canvas>();
  RectTransform* canvas_rect = RectTransform::Of(root);
  // The root was created plain; adding the canvas is what gives it a RectTransform. The test stops
  // here if it is missing, as the pointer is used next.
  ASSERT_NE(canvas_rect, nullptr);
  EXPECT_EQ(canvas_rect->rect().size(), Vector2(800, 600));
  RectTransform* corner = MakeRect("corner", root, {20, 20});
  corner->set_anchorMin({1, 1});
  corner->set_anchorMax({1, 1});
  corner->set_pivot({1, 1});
  // Anchors and pivot all sit at the upper right, so that corner of the element must coincide with
  // the screen's.
  ExpectNear(corner->GetWorldCorners()[2], {800, 600}, "upper-right of the screen");

  // A new screen size is picked up without any call.
  engine::Application::Facts().screenWidth = 1000;
  ExpectNear(corner->GetWorldCorners()[2], {1000, 600}, "after resize");
}

// One screen, one reference resolution and the scale they should give. A match of 0 follows the
// width, 1 the height, and values between blend the two.
struct ScalerCase {
  int screen_w, screen_h;
  float ref_w, ref_h, match;
  float expected_scale;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the same namespace as ScalerCase.
void PrintTo(const ScalerCase& c, std::ostream* os) {
  *os << c.screen_w << "x" << c.screen_h << " match " << c.match;
}

class CanvasScalerTest : public testing_support::RuntimeTest,
                         public testing::WithParamInterface<ScalerCase> {};

TEST_P(CanvasScalerTest, MatchesWidthOrHeight) {
  const ScalerCase& c = GetParam();
  engine::Application::Facts().screenWidth = c.screen_w;
  engine::Application::Facts().screenHeight = c.screen_h;
  GameObject* root = GameObject::Create("Canvas");
  auto* canvas = root->AddComponent<engine::Canvas>();
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->set_uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->set_referenceResolution({c.ref_w, c.ref_h});
  scaler->set_matchWidthOrHeight(c.match);
  EXPECT_NEAR(canvas->scaleFactor(), c.expected_scale, 1e-4);
  auto* rt = RectTransform::Of(root);
  // The canvas rect is measured in reference units. For 2340 x 1080 at scale 1.6875 it is about
  // 1386.67 by 640.
  EXPECT_NEAR(rt->rect().width, c.screen_w / c.expected_scale, 1e-2);
  EXPECT_NEAR(rt->rect().height, c.screen_h / c.expected_scale, 1e-2);
  // The world space under the canvas stays screen pixels.
  auto corners = rt->GetWorldCorners();
  EXPECT_NEAR(corners[2].x, c.screen_w, 1e-2);
  EXPECT_NEAR(corners[2].y, c.screen_h, 1e-2);
}

// The last case has ratios 1600 / 800 = 2 and 900 / 600 = 1.5; the square root of 2 * 1.5 = 3 is
// 1.7320508, where a plain average would give 1.75.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScalerTest,
    testing::Values(ScalerCase{2340, 1080, 1136, 640, 1, 1080.0f / 640},   // wide phone, height
                    ScalerCase{2048, 1536, 1136, 640, 0, 2048.0f / 1136},  // pad, width
                    ScalerCase{1136, 640, 1136, 640, 0.5f, 1},             // reference itself
                    // Half way: the geometric mean of the two ratios.
                    ScalerCase{1600, 900, 800, 600, 0.5f, 1.7320508f}));

// Shares the fixture but is a plain TEST_F, so GetParam must not be called here. The matched side
// comes out at its reference length: 640 high at match 1, then 1136 wide at match 0.
TEST_F(CanvasScalerTest, ChangingTheMatchRescalesAtOnce) {
  engine::Application::Facts().screenWidth = 2048;
  engine::Application::Facts().screenHeight = 1536;
  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<engine::Canvas>();
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->set_uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->set_referenceResolution({1136, 640});
  scaler->set_matchWidthOrHeight(1);
  EXPECT_NEAR(RectTransform::Of(root)->rect().height, 640, 1e-3);
  scaler->set_matchWidthOrHeight(0);
  EXPECT_NEAR(RectTransform::Of(root)->rect().width, 1136, 1e-3);
}

}  // namespace
