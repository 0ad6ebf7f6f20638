// Pointer events from engine::Input: taps become clicks on buttons, hover
// enters and exits, drags move scroll views, and events can be delivered by
// hand.
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/event_system.h"
#include "engine/execute_events.h"
#include "engine/graphic_raycaster.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/input_field.h"
#include "engine/rect_transform_utility.h"
#include "engine/scroll_rect.h"
#include "support/runtime_fixture.h"

namespace {

using engine::GameObject;
using engine::Image;
using engine::Input;
using engine::PointerEventData;
using engine::Vector2;
using Names = std::vector<std::string>;

// Writes down every pointer event it gets, with its object's name.
class Recorder : public engine::Behaviour,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
 public:
  explicit Recorder(Names* log) : log_(log) {}
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }

 private:
  void Note(const char* what) { log_->push_back(std::string(what) + " " + gameObject()->name()); }
  // Borrowed from the test; several recorders share one list, so it also keeps the order of events
  // between objects.
  Names* log_;
};

class PointerEventsTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // On an 800 x 600 screen an image at {0, 0} on the canvas is centred on (400, 300), which is
    // centre_. Y grows upwards, so {0, 200} appears at (400, 500). The coordinates in the tests
    // rely on this size.
    engine::Application::Facts().screenWidth = 800;
    engine::Application::Facts().screenHeight = 600;
    canvas_ = GameObject::Create("Canvas");
    canvas_->AddComponent<engine::Canvas>();
    canvas_->AddComponent<engine::GraphicRaycaster>();
    events_ = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  }

  // The position is an offset from the middle of the parent, because the anchors keep their
  // defaults.
  Image* MakeImage(const char* name, GameObject* parent, Vector2 size, Vector2 at = {}) {
    auto* image = GameObject::Create(name, parent)->AddComponent<Image>();
    image->rectTransform()->set_sizeDelta(size);
    image->rectTransform()->set_anchoredPosition(at);
    return image;
  }
  engine::Button* MakeButton(const char* name, Vector2 at, int* clicks) {
    // The image gives the button an area that the raycast can hit; at {0, 0} it covers x 350 to
    // 450 and y 275 to 325.
    Image* image = MakeImage(name, canvas_, {100, 50}, at);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    // The listener keeps only the pointer, so the counter stays with the caller and must exist as
    // long as the button can be clicked.
    button->onClick.AddListener([clicks] { ++*clicks; });
    return button;
  }

  void Press(Vector2 p) {
    // Setting the pointer only supplies the input; the event system acts on it in the frame that
    // follows.
    Input::SetPointer(p, true);
    Frames(1);
  }
  // The call is the same as in Press. It counts as a move because the pointer is already down from
  // the frame before.
  void MoveTo(Vector2 p) {
    Input::SetPointer(p, true);
    Frames(1);
  }
  void Release(Vector2 p) {
    Input::SetPointer(p, false);
    Frames(1);
  }
  // Press and release fall in two separate frames.
  void Tap(Vector2 p) {
    Press(p);
    Release(p);
  }

  GameObject* canvas_ = nullptr;
  engine::EventSystem* events_ = nullptr;
  const Vector2 centre_{400, 300};
};

TEST_F(PointerEventsTest, TapClicksTheButtonUnderThePointer) {
  int clicks = 0, other = 0;
  MakeButton("Btn_Home", {}, &clicks);
  // This button covers y 475 to 525, well clear of the tap at y 300.
  MakeButton("Btn_Other", {0, 200}, &other);
  Tap(centre_);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(other, 0);
  // Press and release within one frame still clicks.
  Input::SetPointer(centre_, true);
  // The second call must not simply overwrite the first: both the press and the release have to
  // survive until the frame runs.
  Input::SetPointer(centre_, false);
  Frames(1);
  EXPECT_EQ(clicks, 2);
  Tap({10, 10});
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerEventsTest, NoClickWhenReleasedElsewhereOrNotInteractable) {
  int clicks = 0;
  engine::Button* button = MakeButton("Btn", {}, &clicks);
  Press(centre_);
  Release({10, 10});
  EXPECT_EQ(clicks, 0) << "released outside";

  button->set_interactable(false);
  Tap(centre_);
  EXPECT_EQ(clicks, 0);
  button->set_interactable(true);
  // The group sits on the canvas, so it governs the button from above while the button's own flag
  // stays true.
  auto* group = canvas_->AddComponent<engine::CanvasGroup>();
  group->interactable = false;
  Tap(centre_);
  EXPECT_EQ(clicks, 0) << "a group above says not interactable";
  group->interactable = true;
  // The final click shows that the zeros before came from the flags and not from a button that had
  // stopped working.
  Tap(centre_);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, ClicksBubbleFromAChildToTheNearestHandler) {
  int clicks = 0;
  engine::Button* button = MakeButton("Btn", {}, &clicks);
  // The icon lies over the middle of the button and has no click handler of its own, so the hit
  // lands on it and the click must climb to the parent.
  MakeImage("Icon", button->gameObject(), {20, 20});
  Tap(centre_);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, TouchEntersOnPressAndExitsOnLift) {
  Names log;
  Image* panel = MakeImage("panel", canvas_, {400, 400});
  // Both recorders handle all five events, so the log shows which ones reach the panel as well:
  // enter and exit do, while down, up and click stop at the item.
  panel->gameObject()->AddComponent<Recorder>(&log);
  Image* item = MakeImage("item", panel->gameObject(), {100, 100});
  item->gameObject()->AddComponent<Recorder>(&log);

  // The event system is in touch mode here, where a pointer that is not pressed does not hover.
  Input::SetPointer(centre_, false);
  Frames(2);
  EXPECT_TRUE(log.empty()) << "no hover without a touch";
  // Enter events run from the innermost object outwards, and the exits come last because lifting a
  // touch also takes the pointer away.
  Tap(centre_);
  EXPECT_EQ(log, (Names{"enter item", "enter panel", "down item", "up item", "click item",
                        "exit item", "exit panel"}));

  log.clear();
  Press(centre_);
  MoveTo({400, 150});  // off the item, still on the panel
  // The up event still goes to the item that took the press, but without a click, since the
  // pointer is no longer over it.
  Release({400, 150});
  EXPECT_EQ(
      log, (Names{"enter item", "enter panel", "down item", "exit item", "up item", "exit panel"}));
}

TEST_F(PointerEventsTest, MouseHoversWithoutPressing) {
  // In mouse mode the pointer hovers even when no button is held.
  events_->touchInput = false;
  Names log;
  MakeImage("a", canvas_, {100, 100})->gameObject()->AddComponent<Recorder>(&log);
  MakeImage("b", canvas_, {100, 100}, {200, 0})->gameObject()->AddComponent<Recorder>(&log);
  Input::SetPointer(centre_, false);
  Frames(1);
  // Image b is centred on x = 600, so this move leaves a and enters b within one frame.
  Input::SetPointer({600, 300}, false);
  Frames(1);
  Input::SetPointer({10, 10}, false);
  Frames(1);
  EXPECT_EQ(log, (Names{"enter a", "exit a", "enter b", "exit b"}));
}

TEST_F(PointerEventsTest, DraggingAButtonInsideAScrollViewScrollsInsteadOfClicking) {
  // A 200 x 200 window on a 200 x 600 list anchored at its top.
  Image* view = MakeImage("View", canvas_, {200, 200});
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  auto* content =
      GameObject::Create("Content", view->gameObject())->AddComponent<engine::RectTransform>();
  // The anchors stretch the content across the view's width and the pivot is at its top, so a
  // sizeDelta of {0, 600} means 200 wide and 600 high. anchoredPosition.y is then the scroll
  // offset, from 0 at the top to 600 - 200 = 400 at the end.
  content->set_anchorMin({0, 1});
  content->set_anchorMax({1, 1});
  content->set_pivot({0.5f, 1});
  content->set_sizeDelta({0, 600});
  scroll->content = content;
  scroll->horizontal = false;
  scroll->movementType = engine::ScrollRect::MovementType::Clamped;
  // Without inertia the content stays where the drag leaves it, which the exact comparisons need.
  scroll->inertia = false;
  std::vector<Vector2> values;
  scroll->onValueChanged.AddListener([&](Vector2 v) { values.push_back(v); });

  int clicks = 0;
  auto* item = GameObject::Create("Item", content->gameObject())->AddComponent<Image>();
  item->rectTransform()->set_sizeDelta({200, 100});
  item->rectTransform()->set_anchorMin({0.5f, 1});
  item->rectTransform()->set_anchorMax({0.5f, 1});
  // The item is 100 high, so a centre 50 below the content's top puts the two top edges together,
  // at y 300 to 400 on screen.
  item->rectTransform()->set_anchoredPosition({0, -50});
  auto* button = item->gameObject()->AddComponent<engine::Button>();
  button->onClick.AddListener([&] { ++clicks; });
  Frames(1);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "at the top";

  // The item's centre is 50 below the view's top edge (400 on screen).
  Press({400, 350});
  EXPECT_TRUE(button->isPointerDown());
  MoveTo({400, 355});  // below the drag threshold: nothing moves yet
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  // This passes the drag threshold. The scroll view takes over and the button loses its press,
  // which is why the release later gives no click.
  MoveTo({400, 400});
  EXPECT_TRUE(scroll->isDragging());
  EXPECT_FALSE(button->isPointerDown()) << "the drag took the press away";
  // The drag starts where the threshold was passed, as in the original.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  // Movement is measured from 400, where the drag began: 450 - 400 = 50.
  MoveTo({400, 450});
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 50);
  // The pointer is 500 above the start of the drag, and the offset stops at 400.
  MoveTo({400, 900});  // far past the end: clamped to 400 of travel
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  Release({400, 900});
  EXPECT_FALSE(scroll->isDragging());
  EXPECT_EQ(clicks, 0);
  ASSERT_FALSE(values.empty());
  EXPECT_FLOAT_EQ(values.back().y, 0);

  // A normalized position of 1 is the top and 0 the end, so 0.5 gives an offset of half of 400.
  scroll->set_verticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200);
}

TEST_F(PointerEventsTest, ElasticScrollSpringsBackAfterOverscroll) {
  Image* view = MakeImage("View", canvas_, {200, 200});
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  auto* content =
      GameObject::Create("Content", view->gameObject())->AddComponent<engine::RectTransform>();
  // The content is as large as the window, so there is nothing to scroll and any offset counts as
  // overscroll.
  content->set_sizeDelta({200, 200});
  scroll->content = content;
  scroll->horizontal = false;
  PointerEventData d;
  d.position = centre_;
  // The drag handlers are called directly, so neither the event system nor its drag threshold
  // takes part.
  scroll->OnBeginDrag(d);
  // The pointer moves up by 100, and damping must keep the content's offset below that.
  d.position = {400, 400};
  scroll->OnDrag(d);
  float stretched = content->anchoredPosition().y;
  EXPECT_GT(stretched, 0);
  EXPECT_LT(stretched, 100) << "overscroll is damped";
  scroll->OnEndDrag(d);
  // The spring works over time, so frames have to run before the content is back near 0.
  rt().StepSeconds(1.0);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5);
}

// A scroll view with a 200 x 600 list in a 200 x 200 window, top anchored.
struct ScrollFixture {
  engine::ScrollRect* scroll;
  engine::RectTransform* content;
};
// Inertia and movement type keep their defaults here, so a test that needs exact offsets must
// switch inertia off itself.
ScrollFixture MakeScroll(GameObject* canvas) {
  auto* view = GameObject::Create("View", canvas)->AddComponent<Image>();
  view->rectTransform()->set_sizeDelta({200, 200});
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  auto* content = GameObject::Create("Content", view->gameObject())->AddComponent<engine::RectTransform>();
  content->set_anchorMin({0, 1});
  content->set_anchorMax({1, 1});
  content->set_pivot({0.5f, 1});
  content->set_sizeDelta({0, 600});
  scroll->content = content;
  scroll->horizontal = false;
  return {scroll, content};
}

TEST_F(PointerEventsTest, AFlickGlidesOnAndComesToRest) {
  auto [scroll, content] = MakeScroll(canvas_);
  Press({400, 250});
  // Eight moves of 10 units, one per frame, build up the speed that the release hands to the
  // glide.
  for (int y = 260; y <= 330; y += 10) MoveTo({400, static_cast<float>(y)});
  Release({400, 330});
  float released_at = content->anchoredPosition().y;
  EXPECT_GT(scroll->velocity().y, 100) << "the flick's speed is kept";
  rt().StepSeconds(0.5);
  float glided = content->anchoredPosition().y;
  EXPECT_GT(glided, released_at + 10);
  // Long enough for the speed to fall to exactly zero, not just to a small value.
  rt().StepSeconds(5);
  EXPECT_EQ(scroll->velocity().y, 0);
  // The list can travel 600 - 200 = 400; the extra half unit is tolerance.
  EXPECT_LE(content->anchoredPosition().y, 400.5f) << "never past the end";
  // Ten more frames must not move the content, so no leftover speed or spring is still at work.
  float rest = content->anchoredPosition().y;
  Frames(10);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, rest);
}

// An item that takes drags itself but hands them on to the scroll view.
class ForwardingItem : public engine::Behaviour,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
 public:
  // Must be set before the first drag, because the handlers use it without a check.
  engine::ScrollRect* scroll = nullptr;
  int drags = 0;
  void OnBeginDrag(PointerEventData& d) override { scroll->OnBeginDrag(d); }
  void OnDrag(PointerEventData& d) override {
    ++drags;
    scroll->OnDrag(d);
  }
  void OnEndDrag(PointerEventData& d) override { scroll->OnEndDrag(d); }
};

TEST_F(PointerEventsTest, AnItemCanForwardItsDragsToTheScrollView) {
  auto [scroll, content] = MakeScroll(canvas_);
  scroll->inertia = false;
  auto* item = GameObject::Create("Item", content->gameObject())->AddComponent<Image>();
  // The item is as high as the window and sits at the content's top, so it covers the whole view
  // and takes the drag before the scroll view can.
  item->rectTransform()->set_sizeDelta({200, 200});
  item->rectTransform()->set_anchorMin({0.5f, 1});
  item->rectTransform()->set_anchorMax({0.5f, 1});
  item->rectTransform()->set_anchoredPosition({0, -100});
  auto* forward = item->gameObject()->AddComponent<ForwardingItem>();
  forward->scroll = scroll;
  Press({400, 300});
  // This move passes the threshold and both begins the drag and delivers a first OnDrag, which is
  // why two moves count as two drags. The content moves only by what follows: 380 - 320 = 60.
  MoveTo({400, 320});
  MoveTo({400, 380});
  Release({400, 380});
  EXPECT_EQ(forward->drags, 2);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 60);
  EXPECT_FALSE(scroll->isDragging());
}

TEST_F(PointerEventsTest, EventsCanBeDeliveredByHand) {
  int clicks = 0;
  engine::Button* button = MakeButton("Btn", {0, 200}, &clicks);
  GameObject* icon = MakeImage("Icon", button->gameObject(), {10, 10})->gameObject();
  // Default event data is enough here: these calls need no pointer position and no frame.
  PointerEventData d;
  EXPECT_TRUE(
      engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(button->gameObject(), d));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(icon, d))
      << "Execute does not bubble";
  // The hierarchy variant starts at the icon, climbs to the button and returns the object that
  // handled the event.
  EXPECT_EQ(engine::ExecuteEvents::ExecuteHierarchy<engine::IPointerClickHandler>(icon, d),
            button->gameObject());
  EXPECT_EQ(clicks, 2);
  // Neither the icon nor anything above it handles drags, so the search ends with null.
  EXPECT_EQ(engine::ExecuteEvents::GetEventHandler<engine::IDragHandler>(icon), nullptr);
  // A disabled component does not count as a handler, so Execute reports that nothing took the
  // event.
  button->set_enabled(false);
  EXPECT_FALSE(
      engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(button->gameObject(), d));
}

TEST_F(PointerEventsTest, AHandlerThatDestroysItsObjectEndsThePressSafely) {
  struct SelfDestruct : engine::Behaviour, engine::IPointerDownHandler {
    // The object is gone before the handler returns, so the event system must not touch it again
    // when the same tap is released.
    void OnPointerDown(PointerEventData&) override { engine::DestroyImmediate(gameObject()); }
  };
  MakeImage("Bomb", canvas_, {100, 100})->gameObject()->AddComponent<SelfDestruct>();
  Tap(centre_);
  // The second tap finds nothing at the old place, and the raycast below confirms it.
  Tap(centre_);
  EXPECT_EQ(engine::EventSystem::RaycastAllAt(centre_).size(), 0u);
}

TEST_F(PointerEventsTest, ScreenPointsConvertToLocalPointsAndBack) {
  Image* image = MakeImage("Lens", canvas_, {100, 100}, {100, 50});
  // The centre is at (500, 350) on screen and the scale is 2, so (520, 360) becomes (20 / 2, 10 /
  // 2) = (10, 5) in local units.
  image->rectTransform()->set_localScale({2, 2, 1});
  Vector2 local;
  ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
      image->rectTransform(), {520, 360}, local));
  EXPECT_NEAR(local.x, 10, 1e-4);
  EXPECT_NEAR(local.y, 5, 1e-4);
  Vector2 back =
      engine::RectTransformUtility::LocalPointToScreenPoint(image->rectTransform(), local);
  EXPECT_NEAR(back.x, 520, 1e-3);
  EXPECT_NEAR(back.y, 360, 1e-3);
  // Scaled to 200 x 200, the image spans x 400 to 600 and y 250 to 450, so this point is just
  // inside and the next just outside.
  EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(image->rectTransform(),
                                                                         {599, 449}));
  EXPECT_FALSE(engine::RectTransformUtility::RectangleContainsScreenPoint(image->rectTransform(),
                                                                          {601, 300}));
  EXPECT_FALSE(
      engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(nullptr, {0, 0}, local));
}

TEST_F(PointerEventsTest, OnlyTheCurrentEventSystemHandlesInput) {
  // A system created later joins the list but does not replace the current one.
  auto* second = GameObject::Create("Overlay EventSystem")->AddComponent<engine::EventSystem>();
  EXPECT_EQ(engine::EventSystem::current(), events_);
  EXPECT_EQ(engine::EventSystem::all().size(), 2u);
  int clicks = 0;
  MakeButton("Btn", {}, &clicks);
  Tap(centre_);
  EXPECT_EQ(clicks, 1) << "one click, not one per system";
  // A deactivated system leaves the list, and the remaining one becomes current.
  events_->gameObject()->SetActive(false);
  EXPECT_EQ(engine::EventSystem::current(), second);
  EXPECT_EQ(engine::EventSystem::all().size(), 1u);
  engine::EventSystem::set_current(second);
  // Coming back does not make the first system current again; an active current system keeps its
  // place until it goes away.
  events_->gameObject()->SetActive(true);
  EXPECT_EQ(engine::EventSystem::current(), second);
  engine::DestroyImmediate(second->gameObject());
  EXPECT_EQ(engine::EventSystem::current(), events_);
}

TEST_F(PointerEventsTest, InputFieldFocusesOnTapAndReportsTheEndOfEditing) {
  auto* image = MakeImage("Field", canvas_, {200, 50});
  auto* field = image->gameObject()->AddComponent<engine::InputField>();
  auto* label = GameObject::Create("Text", image->gameObject())->AddComponent<engine::Text>();
  field->textComponent = label;
  // Each of these Chinese characters takes three bytes in UTF-8, so a limit counted in bytes would
  // let only one of them through.
  field->characterLimit = 3;
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](std::string s) { ended.push_back(s); });
  field->AppendText("7");
  EXPECT_EQ(field->text(), "") << "typing needs focus";
  Tap(centre_);
  EXPECT_TRUE(field->isFocused());
  field->AppendText("侦探社团");
  EXPECT_EQ(field->text(), "侦探社") << "limit counts characters";
  EXPECT_EQ(label->text(), "侦探社");
  // Ending the edit reports the text once; the counts of 2 and 3 below show that each later way of
  // ending adds exactly one report.
  field->DeactivateInputField();
  EXPECT_EQ(ended, (std::vector<std::string>{"侦探社"}));

  // Return or a press elsewhere ends the edit as well.
  Tap(centre_);
  // The steps that follow mean nothing without focus, so the test stops here if the tap did not
  // give it.
  ASSERT_TRUE(field->isFocused());
  // The key press is handled in the next frame, not in this call.
  Input::PressKey(engine::KeyCode::Return);
  Frames(1);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended.size(), 2u);
  Tap(centre_);
  ASSERT_TRUE(field->isFocused());
  Tap({10, 10});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended.size(), 3u);
  Tap(centre_);
  // This press lands on the field that already has focus, so it must not count as a press
  // elsewhere, and no fourth report may appear.
  Tap(centre_);
  EXPECT_TRUE(field->isFocused()) << "pressing the field again keeps it";
  EXPECT_EQ(ended.size(), 3u);
}

}  // namespace
