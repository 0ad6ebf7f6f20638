// Hit tests: front-to-back order by hierarchy and canvas sorting, and what
// keeps an element from catching hits (raycast target, enabled, active,
// canvas groups, rect masks).
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/canvas.h"
#include "engine/canvas_draw_list.h"
#include "engine/canvas_group.h"
#include "engine/event_system.h"
#include "engine/graphic_raycaster.h"
#include "engine/image.h"
#include "engine/rect_mask_2d.h"
#include "engine/text.h"
#include "support/runtime_fixture.h"

namespace {

using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Vector2;

// Sets up an 800 by 600 screen with one root canvas at order 0, so centre_ is the exact middle of
// that canvas. Image and Text elements built here without an offset all cover that point, which
// leaves order and filtering to decide the result.
class RaycastTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    engine::Application::Facts().screenWidth = 800;
    engine::Application::Facts().screenHeight = 600;
    canvas_ = MakeCanvas("Canvas", 0);
  }

  // The raycaster goes on beside the canvas, and the sorting order ranks whole canvases against
  // each other before any hierarchy order counts.
  GameObject* MakeCanvas(const char* name, int order) {
    GameObject* c = GameObject::Create(name);
    c->AddComponent<engine::Canvas>()->set_sortingOrder(order);
    c->AddComponent<engine::GraphicRaycaster>();
    return c;
  }

  // A centred element of the given size, offset from its parent's centre.
  Image* MakeImage(const char* name, GameObject* parent, Vector2 size, Vector2 at = {}) {
    // No RectTransform is added by hand: the image already has one when its size is set. The
    // anchors and pivot keep their defaults, so an offset of {300, 0} puts the centre at 400 + 300
    // = 700 on screen.
    GameObject* o = GameObject::Create(name, parent);
    auto* image = o->AddComponent<Image>();
    image->rectTransform()->set_sizeDelta(size);
    image->rectTransform()->set_anchoredPosition(at);
    return image;
  }

  // Keeps the order of the raycast result, so the first name is the frontmost hit and an empty
  // list means nothing was hit.
  std::vector<std::string> HitsAt(Vector2 p) {
    std::vector<std::string> names;
    for (auto& hit : engine::EventSystem::RaycastAllAt(p)) names.push_back(hit.gameObject->name());
    return names;
  }

  GameObject* canvas_ = nullptr;
  const Vector2 centre_{400, 300};
};

using Names = std::vector<std::string>;

TEST_F(RaycastTest, LaterSiblingsAndChildrenAreInFront) {
  Image* back = MakeImage("back", canvas_, {400, 400});
  MakeImage("child", back->gameObject(), {100, 100});
  MakeImage("front", canvas_, {200, 200});
  MakeImage("elsewhere", canvas_, {10, 10}, {300, 0});
  // A later sibling beats the whole subtree of an earlier one, and a child beats its parent.
  // "elsewhere" spans x 695 to 705, so it misses the centre.
  EXPECT_EQ(HitsAt(centre_), (Names{"front", "child", "back"}));
  EXPECT_EQ(HitsAt({700, 300}), (Names{"elsewhere"}));
  // "back", the largest image, spans x 200 to 600 and y 100 to 500, so this corner point lies
  // outside every element.
  EXPECT_EQ(HitsAt({10, 10}), Names{});
  // Moving a sibling changes the order at once.
  back->gameObject()->SetAsLastSibling();
  // The subtree moves as a unit: "child" now passes "front" together with its parent.
  EXPECT_EQ(HitsAt(centre_), (Names{"child", "back", "front"}));
}

// Every element covers the centre, so a name can be absent only because of the switch set on it or
// on its parent.
TEST_F(RaycastTest, OnlyEnabledActiveRaycastTargetsCount) {
  MakeImage("base", canvas_, {400, 400});
  MakeImage("no_target", canvas_, {400, 400})->raycastTarget = false;
  MakeImage("disabled", canvas_, {400, 400})->set_enabled(false);
  MakeImage("inactive", canvas_, {400, 400})->gameObject()->SetActive(false);
  Image* parent_off = MakeImage("parent_off", canvas_, {400, 400});
  // This image stays active itself; it drops out only through its inactive parent.
  MakeImage("under_inactive", parent_off->gameObject(), {100, 100});
  parent_off->gameObject()->SetActive(false);
  auto* text = GameObject::Create("label", canvas_)->AddComponent<engine::Text>();
  text->rectTransform()->set_sizeDelta({50, 50});
  // The label has no text set and still catches hits over its 50 by 50 rect. It comes first as the
  // last sibling created.
  EXPECT_EQ(HitsAt(centre_), (Names{"label", "base"}));
}

TEST_F(RaycastTest, CanvasGroupsBlockTheirWholeSubtree) {
  Image* panel = MakeImage("panel", canvas_, {400, 400});
  MakeImage("inner", panel->gameObject(), {200, 200});
  Image* island = MakeImage("island", panel->gameObject(), {100, 100});
  auto* group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
  EXPECT_EQ(HitsAt(centre_), (Names{"island", "inner", "panel"}));
  // The flag takes out the panel that carries the group as well as both images below it.
  group->blocksRaycasts = false;
  EXPECT_EQ(HitsAt(centre_), Names{});
  // A group that ignores its parents catches hits again below it.
  auto* own = island->gameObject()->AddComponent<engine::CanvasGroup>();
  // The island's own group keeps its default of blocking raycasts. "inner" has no group of its
  // own, so the panel's setting still rules it.
  own->ignoreParentGroups = true;
  EXPECT_EQ(HitsAt(centre_), (Names{"island"}));
  // A disabled group has no say.
  group->set_enabled(false);
  EXPECT_EQ(HitsAt(centre_), (Names{"island", "inner", "panel"}));
}

// The view spans x 350 to 450. "spilling" spans 250 to 550 and "outside" 500 to 540, so x = 520
// lies in both rects but beyond the mask's right edge.
TEST_F(RaycastTest, RectMasksClipWhatLiesBelowThem) {
  Image* view = MakeImage("view", canvas_, {100, 100});
  auto* mask = view->gameObject()->AddComponent<engine::RectMask2D>();
  MakeImage("inside", view->gameObject(), {40, 40});
  MakeImage("spilling", view->gameObject(), {300, 40});
  MakeImage("outside", view->gameObject(), {40, 40}, {120, 0});
  EXPECT_EQ(HitsAt({520, 300}), Names{}) << "clipped away";
  EXPECT_EQ(HitsAt({540, 300}), Names{}) << "wholly outside the mask";
  // Inside the mask the usual order holds, and the view that carries the mask is itself still hit.
  EXPECT_EQ(HitsAt({405, 300}), (Names{"spilling", "inside", "view"}));
  mask->set_enabled(false);
  // With the mask off both children are hit at 520, the later sibling first. The view ends at 450
  // and so stays out.
  EXPECT_EQ(HitsAt({520, 300}), (Names{"outside", "spilling"}));
}

TEST_F(RaycastTest, CanvasSortingOrderComesBeforeHierarchy) {
  GameObject* top = MakeCanvas("Overlay", 5);
  MakeImage("overlay_image", top, {100, 100});
  MakeImage("base_image", canvas_, {100, 100});
  GameObject* later = MakeCanvas("Later", 0);
  MakeImage("later_image", later, {100, 100});
  // Same order: the later root is drawn over the earlier one.
  EXPECT_EQ(HitsAt(centre_), (Names{"overlay_image", "later_image", "base_image"}));

  // A nested canvas with its own sorting lifts its elements.
  Image* holder = MakeImage("holder", canvas_, {10, 10});
  // The nested object gets a canvas but no raycaster of its own, and its image is still expected
  // among the hits.
  auto* nested = GameObject::Create("Nested", holder->gameObject())->AddComponent<engine::Canvas>();
  nested->set_overrideSorting(true);
  nested->set_sortingOrder(9);
  MakeImage("nested_image", nested->gameObject(), {100, 100});
  // Order 9 puts the nested image ahead of the overlay at 5. "holder" stays in the order 0 canvas,
  // where it leads "base_image" only as a later sibling.
  EXPECT_EQ(HitsAt(centre_),
            (Names{"nested_image", "overlay_image", "later_image", "holder", "base_image"}));
}

}  // namespace

namespace {

// Drawing follows the same order, back to front.
TEST_F(RaycastTest, DrawListIsTheHitOrderReversedWithGroupAlphaAndClips) {
  Image* back = MakeImage("back", canvas_, {400, 400});
  // The mask and the group sit on the same object to show their different reach: the group's alpha
  // applies to the object's own image, while the mask spares it.
  back->gameObject()->AddComponent<engine::RectMask2D>();
  auto* group = back->gameObject()->AddComponent<engine::CanvasGroup>();
  group->alpha = 0.5f;
  Image* child = MakeImage("child", back->gameObject(), {100, 100});
  child->raycastTarget = false;  // drawn all the same
  GameObject* top = MakeCanvas("Overlay", 3);
  MakeImage("overlay", top, {50, 50});
  auto items = engine::CollectCanvasDrawItems();
  // An assertion that stops the test, since the checks below index three items.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].graphic, back);
  EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
  EXPECT_FALSE(items[0].clipped) << "a mask clips what is below it";
  EXPECT_EQ(items[1].graphic, child);
  EXPECT_TRUE(items[1].clipped);
  // The clip is the rect of "back" in screen pixels: 400 - 200 = 200 across, 300 - 200 = 100 up,
  // 400 on each side.
  EXPECT_EQ(items[1].clip, engine::Rect(200, 100, 400, 400));
  EXPECT_EQ(items[2].graphic->gameObject()->name(), "overlay");
  EXPECT_EQ(items[2].sortingOrder, 3);
}

}  // namespace
