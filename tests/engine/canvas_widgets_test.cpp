// Smaller canvas parts: images, group alpha, the size-changed hook and the
// aspect-ratio fitter that relies on it, events with failing listeners, and
// materials.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ratio_fitter.h"
#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/material.h"
#include "engine/unity_event.h"
#include "support/runtime_fixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

class CanvasWidgetsTest : public testing_support::RuntimeTest {
 protected:
  // A null parent makes a root object. The anchors keep their defaults, so in these tests the size
  // given here is the size of the rect until a test changes the anchors.
  RectTransform* MakeRect(const char* name, GameObject* parent, Vector2 size) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rt->set_sizeDelta(size);
    return rt;
  }
};

TEST_F(CanvasWidgetsTest, NativeSizeAndFillAmount) {
  RectTransform* parent = MakeRect("parent", nullptr, {400, 400});
  auto* image = GameObject::Create("pic", parent->gameObject())->AddComponent<engine::Image>();
  // With the anchors on the parent's corners, the rect is the parent's size plus sizeDelta. The
  // expected 500 is 400 from the parent and 100 from the delta a new rect starts with.
  image->rectTransform()->set_anchorMin({0, 0});
  image->rectTransform()->set_anchorMax({1, 1});
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(500, 500)) << "no sprite: unchanged";
  image->set_sprite(engine::Sprite::Make("clue", {64, 32}));
  // The rect must come out at the sprite's 64 x 32 even though the anchors still stretch it.
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(64, 32));
  // Fill amounts are held between 0 and 1: 1.5 becomes 1, and -1 becomes 0.
  image->set_fillAmount(1.5f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
  image->set_fillAmount(-1);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0);
}

TEST_F(CanvasWidgetsTest, GroupAlphasMultiplyDownTheTree) {
  RectTransform* top = MakeRect("top", nullptr, {10, 10});
  RectTransform* mid = MakeRect("mid", top->gameObject(), {10, 10});
  auto* image = GameObject::Create("pic", mid->gameObject())->AddComponent<engine::Image>();
  image->set_alpha(0.5f);
  top->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  auto* mid_group = mid->gameObject()->AddComponent<engine::CanvasGroup>();
  mid_group->alpha = 0.8f;
  // The image's own 0.5, the middle group's 0.8 and the top group's 0.5 give 0.2.
  EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.5f * 0.8f * 0.5f);
  // Cuts off the groups above this one but keeps its own alpha, so the result rises to 0.5 * 0.8 =
  // 0.4.
  mid_group->ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.5f * 0.8f);
}

// Counts the size-changed calls of its object.
class SizeProbe : public engine::Behaviour {
 public:
  int changes = 0;
  void OnRectTransformDimensionsChange() override { ++changes; }
};

TEST_F(CanvasWidgetsTest, SizeChangesAreToldOncePerChangeAfterTheFrame) {
  RectTransform* parent = MakeRect("parent", nullptr, {200, 100});
  RectTransform* child = MakeRect("child", parent->gameObject(), {0, 0});
  child->set_anchorMin({0, 0});
  child->set_anchorMax({1, 1});
  auto* probe = child->gameObject()->AddComponent<SizeProbe>();
  // Lets the new objects settle, so that setting them up is shown not to count as a change.
  Frames(1);
  EXPECT_EQ(probe->changes, 0);
  parent->set_sizeDelta({300, 100});  // the child stretches with it
  EXPECT_EQ(probe->changes, 0) << "told after the movement, not at once";
  Frames(1);
  EXPECT_EQ(probe->changes, 1);
  child->set_anchoredPosition({5, 5});  // a move is no resize
  Frames(2);
  EXPECT_EQ(probe->changes, 1);
  // The child goes from 300 to 290 wide and back before the frame ends. Sizes are compared per
  // frame and not per setter call, so no change is told.
  child->set_sizeDelta({-10, 0});
  child->set_sizeDelta({0, 0});  // back where it was within the frame
  Frames(1);
  EXPECT_EQ(probe->changes, 1);
}

// One fitter mode with its ratio, width divided by height, and the size a 100 x 100 picture should
// take in a 400 x 200 parent.
struct FitCase {
  engine::AspectRatioFitter::AspectMode mode;
  float ratio;
  Vector2 expected;
};
// googletest calls this to name the parameter in its messages; without it the raw bytes of the
// struct are shown.
void PrintTo(const FitCase& c, std::ostream* os) {
  *os << static_cast<int>(c.mode) << " ratio " << c.ratio;
}

class AspectRatioFitterTest : public CanvasWidgetsTest,
                              public testing::WithParamInterface<FitCase> {};

TEST_P(AspectRatioFitterTest, KeepsTheRatio) {
  const FitCase& c = GetParam();
  RectTransform* parent = MakeRect("parent", nullptr, {400, 200});
  RectTransform* pic = MakeRect("pic", parent->gameObject(), {100, 100});
  auto* fitter = pic->gameObject()->AddComponent<engine::AspectRatioFitter>();
  fitter->set_aspectRatio(c.ratio);
  // The size is checked with no frame in between, so the setters themselves must apply the fit.
  fitter->set_aspectMode(c.mode);
  EXPECT_NEAR(pic->rect().width, c.expected.x, 1e-3);
  EXPECT_NEAR(pic->rect().height, c.expected.y, 1e-3);
}

using Mode = engine::AspectRatioFitter::AspectMode;
// The controlling side stays at 100: width 100 at ratio 2 gives height 50. FitInParent takes the
// largest size that still fits, so ratio 1 is limited by the height (200 x 200) and ratio 4 by the
// width (400 x 100). EnvelopeParent covers the parent instead, so ratio 1 needs 400 x 400.
INSTANTIATE_TEST_SUITE_P(Modes, AspectRatioFitterTest,
                         testing::Values(FitCase{Mode::None, 2, {100, 100}},
                                         FitCase{Mode::WidthControlsHeight, 2, {100, 50}},
                                         FitCase{Mode::HeightControlsWidth, 0.5f, {50, 100}},
                                         FitCase{Mode::FitInParent, 1, {200, 200}},
                                         FitCase{Mode::FitInParent, 4, {400, 100}},
                                         FitCase{Mode::EnvelopeParent, 1, {400, 400}}));

TEST_F(CanvasWidgetsTest, FitterFollowsTheParentAfterAFrame) {
  RectTransform* parent = MakeRect("parent", nullptr, {400, 200});
  RectTransform* pic = MakeRect("pic", parent->gameObject(), {100, 100});
  auto* fitter = pic->gameObject()->AddComponent<engine::AspectRatioFitter>();
  // The ratio is left at its default; the square expected below shows that this is 1.
  fitter->set_aspectMode(Mode::FitInParent);
  Frames(1);
  // Now the width is the tighter side: at ratio 1 the picture can be 100 x 100 at most.
  parent->set_sizeDelta({100, 300});
  Frames(1);
  EXPECT_NEAR(pic->rect().width, 100, 1e-3);
  EXPECT_NEAR(pic->rect().height, 100, 1e-3);
}

TEST_F(CanvasWidgetsTest, AThrowingListenerIsLoggedAndTheRestStillRun) {
  engine::UnityEvent<int> event;
  std::vector<int> seen;
  // Declared before the listener that captures it by reference, since AddListener returns the id
  // after the lambda has been made.
  int self = 0;
  event.AddListener([](int) { throw std::runtime_error("boom"); });
  self = event.AddListener([&](int v) {
    seen.push_back(v);
    event.RemoveListener(self);  // removes itself while the event runs
  });
  event.AddListener([&](int v) { seen.push_back(v * 10); });
  // The first call records 2 and 20: removing the second listener in the middle of the run must
  // not make the third one be skipped. The second call records just 30. The throwing listener runs
  // both times, hence two logged exceptions.
  event.Invoke(2);
  event.Invoke(3);
  EXPECT_EQ(seen, (std::vector<int>{2, 20, 30}));
  EXPECT_EQ(CountLogs(engine::LogType::Exception, "boom"), 2);
  // The throwing listener stays registered beside the one that multiplies by ten.
  EXPECT_EQ(event.listenerCount(), 2);
}

TEST(MaterialTest, PropertiesReadZeroUntilSet) {
  engine::Material m("HotAir");
  EXPECT_FALSE(m.HasProperty("_DistortionPower"));
  // Reading a property that was not set gives 0, so HasProperty is the way to tell it from a
  // stored 0.
  EXPECT_FLOAT_EQ(m.GetFloat("_DistortionPower"), 0);
  m.SetFloat("_DistortionPower", 0.25f);
  m.SetFloat("_DistortionPower", 0.5f);
  m.SetColor("_Tint", engine::Color(1, 0, 0, 1));
  EXPECT_TRUE(m.HasProperty("_DistortionPower"));
  EXPECT_FLOAT_EQ(m.GetFloat("_DistortionPower"), 0.5f);
  // A colour is stored as a vector and can be read back as one.
  EXPECT_EQ(m.GetVector("_Tint"), engine::Vector4(1, 0, 0, 1));
  // Setting the same name twice replaces the value, and the colour is not kept among the floats.
  EXPECT_EQ(m.floats().size(), 1u);
}

}  // namespace
