// 2D triggers: a line sweeping over a head area enters and leaves it, both
// objects hear it, and colliders going away end their overlaps.
#include <gtest/gtest.h>

#include "engine/collider_2d.h"
#include "engine/rect_transform.h"
#include "engine/trigger_system.h"
#include "support/runtime_fixture.h"

namespace {

using engine::BoxCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::RectTransform;

// Keeps the names of the colliders it meets, as the harbour game's head does.
class HeadArea : public engine::Behaviour {
 public:
  // Enters and exits share one list, so a test checks their order as well as their number.
  std::vector<std::string> log;
  void OnTriggerEnter2D(Collider2D& other) override {
    log.push_back("enter " + other.gameObject()->name());
  }
  void OnTriggerExit2D(Collider2D& other) override {
    log.push_back("exit " + other.gameObject()->name());
  }
};

class TriggerTest : public testing_support::RuntimeTest {
 protected:
  // The collider is given no size of its own: its area follows the rect's sizeDelta and scale. The
  // returned pointer leads back to the object, where tests attach a HeadArea as listener.
  BoxCollider2D* MakeBox(const char* name, engine::Vector2 size, engine::Vector2 at, bool trigger) {
    auto* rt = GameObject::Create(name)->AddComponent<RectTransform>();
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(at);
    auto* c = rt->gameObject()->AddComponent<BoxCollider2D>();
    c->isTrigger = trigger;
    return c;
  }
};

TEST_F(TriggerTest, ASweepingLineEntersAndLeavesTheArea) {
  BoxCollider2D* head = MakeBox("Head", {40, 40}, {0, 0}, true);
  auto* area = head->gameObject()->AddComponent<HeadArea>();
  BoxCollider2D* line = MakeBox("ImageH", {400, 4}, {0, -100}, false);
  auto* line_log = line->gameObject()->AddComponent<HeadArea>();
  auto* line_rt = RectTransform::Of(line->gameObject());
  // This frame runs with the line far below the head, so the empty log shows that mere presence
  // isn't reported.
  Frames(1);
  EXPECT_TRUE(area->log.empty());
  // The head spans -20..20 and the line reaches 2 to each side of y, so they overlap from y = -20
  // to y = 20 and are apart again at 30. The overlap lasts several frames but must be reported
  // once on entering and once on leaving.
  for (int y = -100; y <= 100; y += 10) {
    line_rt->set_anchoredPosition({0, static_cast<float>(y)});
    Frames(1);
  }
  EXPECT_EQ(area->log, (std::vector<std::string>{"enter ImageH", "exit ImageH"}));
  EXPECT_EQ(line_log->log, (std::vector<std::string>{"enter Head", "exit Head"}))
      << "both sides hear it";
}

TEST_F(TriggerTest, NothingHappensWithoutATrigger) {
  BoxCollider2D* a = MakeBox("A", {40, 40}, {0, 0}, false);
  auto* log = a->gameObject()->AddComponent<HeadArea>();
  MakeBox("B", {40, 40}, {10, 0}, false);
  // A spans -20..20 and B -10..30, so they do overlap; only the missing trigger flag keeps the log
  // empty.
  Frames(2);
  EXPECT_TRUE(log->log.empty());
  // Turning the flag on during an overlap counts as entering in the next frame, although nothing
  // has moved.
  a->isTrigger = true;
  Frames(1);
  EXPECT_EQ(log->log, (std::vector<std::string>{"enter B"}));
}

TEST_F(TriggerTest, DisablingOrDeactivatingEndsTheOverlap) {
  BoxCollider2D* head = MakeBox("Head", {40, 40}, {0, 0}, true);
  auto* area = head->gameObject()->AddComponent<HeadArea>();
  BoxCollider2D* v = MakeBox("ImageV", {4, 400}, {0, 0}, false);
  Frames(1);
  // Each change is followed by a frame, because overlaps are compared when a frame runs. Switching
  // off and on again without one between could go unnoticed.
  v->set_enabled(false);
  Frames(1);
  v->set_enabled(true);
  Frames(1);
  v->gameObject()->SetActive(false);
  Frames(1);
  EXPECT_EQ(area->log, (std::vector<std::string>{"enter ImageV", "exit ImageV", "enter ImageV",
                                                 "exit ImageV"}));
  v->gameObject()->SetActive(true);
  Frames(1);
  // Destroy takes effect later than the call, so two frames pass before the check. The log then
  // holds three enters and two exits.
  engine::Destroy(v->gameObject());
  Frames(2);
  EXPECT_EQ(area->log.size(), 5u) << "a destroyed collider ends its overlap silently";
  // The pair itself must be gone too, even though no exit was reported for it.
  EXPECT_EQ(engine::TriggerSystem::Current().OverlapCount(), 0u);
}

TEST_F(TriggerTest, AreasFollowParentScaleAndOffset) {
  BoxCollider2D* head = MakeBox("Head", {10, 10}, {0, 0}, true);
  auto* area = head->gameObject()->AddComponent<HeadArea>();
  auto* parent = GameObject::Create("Scaled")->AddComponent<RectTransform>();
  // The dot inherits the parent's scale and place: 2 * 4 = 8 wide, centred on x = 30.
  parent->set_localScale({4, 4, 1});
  parent->set_anchoredPosition({30, 0});
  auto* child = GameObject::Create("Dot", parent->gameObject())->AddComponent<RectTransform>();
  child->set_sizeDelta({2, 2});
  auto* dot = child->gameObject()->AddComponent<BoxCollider2D>();
  // The bounds are right before any frame has run.
  EXPECT_FLOAT_EQ(dot->WorldBounds().width, 8);
  Frames(1);
  EXPECT_TRUE(area->log.empty()) << "dot spans 26..34, head ends at 5";
  // The offset is in the dot's own units, so the parent's scale applies to it: -6 * 4 = -24 moves
  // the centre from 30 to 6, and the left edge at 2 is inside the head.
  dot->offset = {-6, 0};  // 24 world units left: 2..10
  Frames(1);
  EXPECT_EQ(area->log, (std::vector<std::string>{"enter Dot"}));
}

}  // namespace
