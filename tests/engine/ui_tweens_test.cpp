/*
 * Runs the UI tween shortcuts against real components on a stepped clock and checks the values
 * part way, at the end and after a kill. The fixture supplies one panel carrying both a rect and
 * an image; a test starts tweens on them or on objects of its own, advances time through Seconds
 * and reads the component back. Completing and killing go by target, so whatever still runs on a
 * target must be killed before the same property is tweened afresh.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/material.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "engine/ui_tweens.h"
#include "support/runtime_fixture.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

class UiTweensTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    rect = GameObject::Create("Panel")->AddComponent<RectTransform>();
    image = rect->gameObject()->AddComponent<engine::Image>();
  }
  // Updates come every 0.05 s, so a 0.5 s tween gets about ten of them. Peaks are sampled at that
  // spacing, not continuously.
  void Seconds(double s) { rt().StepSeconds(s, 0.05); }
  RectTransform* rect = nullptr;
  engine::Image* image = nullptr;
};

TEST_F(UiTweensTest, PopUpGrowsWithAnOutBackOvershootAndEndsAtOne) {
  rect->set_localScale({0, 0, 1});
  float widest = 0;
  // OutBack passes its target before settling on it. The end value cannot show that, so the
  // largest x is collected during the updates.
  engine::DOScale(rect, 1, 0.5)->SetEase(Ease::OutBack)->OnUpdate([&] {
    widest = std::max(widest, rect->localScale().x);
  });
  Seconds(0.5);
  EXPECT_GT(widest, 1.05f);
  EXPECT_EQ(rect->localScale(), Vector3(1, 1, 1));
}

TEST_F(UiTweensTest, RectAndTransformShortcutsReachTheirEnds) {
  rect->set_anchoredPosition({0, -444});
  // Both tweens run on one rect. The size is done at 0.5 s and must still hold its end when the
  // position finishes at 0.8 s.
  engine::DOAnchorPos(rect, {0, 24}, 0.8);
  engine::DOSizeDelta(rect, {98, 98}, 0.5)->SetEase(Ease::InBack);
  Seconds(0.8);
  EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 24));
  EXPECT_EQ(rect->sizeDelta(), Vector2(98, 98));
  engine::DOAnchorPosY(rect, -115, 0.25);
  // Each of this pair drives a single axis, so they can share anchoredPosition without overwriting
  // each other. Snapping rounds x, which is why a target of 10.4 ends at 10.
  engine::DOAnchorPosX(rect, 10.4f, 0.25, true);
  Seconds(0.1);
  EXPECT_EQ(rect->anchoredPosition().x, std::round(rect->anchoredPosition().x));  // snapped
  Seconds(0.2);
  EXPECT_EQ(rect->anchoredPosition(), Vector2(10, -115));

  auto* mover = GameObject::Create("Mover")->AddComponent<RectTransform>();
  engine::DOLocalMoveY(mover, 200, 3)->SetEase(Ease::Linear);
  Seconds(1.5);
  EXPECT_NEAR(mover->localPosition().y, 100, 1e-3);
  // The 3 s move is only half done here and would go on writing y against the move started next.
  engine::DOKill(mover);
  engine::DOLocalMove(mover, {5, 6, 0}, 0.1);
  Seconds(0.1);
  EXPECT_EQ(mover->localPosition(), Vector3(5, 6, 0));
}

TEST_F(UiTweensTest, RotateModes) {
  struct Case {
    engine::RotateMode mode;
    float start, end, expected_mid;
  };
  // FastBeyond360 keeps the whole difference, so half of -360 is -180. Fast turns 0 to 270 into
  // -90, giving -45, and 350 to 10 into +20, giving 360 without wrapping. LocalAxisAdd treats the
  // end as an amount to add: 90 plus half of 360 is 270.
  const Case cases[] = {
      {engine::RotateMode::FastBeyond360, 0, -360, -180},  // the loading sign's full turn
      {engine::RotateMode::Fast, 0, 270, -45},             // the short way round
      {engine::RotateMode::Fast, 350, 10, 360},
      {engine::RotateMode::LocalAxisAdd, 90, 360, 270},
  };
  for (auto& c : cases) {
    rect->set_rotationZ(c.start);
    engine::DOLocalRotate(rect, {0, 0, c.end}, 2, c.mode)->SetEase(Ease::Linear);
    Seconds(1);
    EXPECT_NEAR(rect->rotationZ(), c.expected_mid, 1e-3) << int(c.mode) << " " << c.end;
    // The cases share one rect, and this tween still has a second to run.
    engine::DOKill(rect);
  }
}

TEST_F(UiTweensTest, FadesColoursAndFill) {
  auto* text = GameObject::Create("Label")->AddComponent<engine::Text>();
  auto* group = GameObject::Create("Group")->AddComponent<engine::CanvasGroup>();
  image->set_alpha(0);
  group->alpha = 0;
  engine::DOFade(image, 1, 0.5);
  // This drives the text's alpha to 0 while the colour tween below drives it to 1, so the final
  // alpha depends on which of them writes last.
  engine::DOFade(text, 0, 1);
  engine::DOFade(group, 1, 0.5);
  engine::DOColor(text, engine::Color(0, 0, 0, 1), 1)->SetEase(Ease::Linear);
  engine::DOFillAmount(image, 0.25f, 0.5);
  Seconds(0.5);
  EXPECT_EQ(image->alpha(), 1);
  EXPECT_EQ(group->alpha, 1);
  EXPECT_EQ(image->fillAmount(), 0.25f);
  EXPECT_NEAR(text->color().r, 0.5f, 1e-3);
  Seconds(0.5);
  EXPECT_EQ(text->color(), engine::Color(0, 0, 0, 1));  // the later colour tween wrote last
}

TEST_F(UiTweensTest, CompletingAnImagesTweensShowsTheirEnds) {
  // As the show/hide helpers do before setting the alpha at once.
  image->set_alpha(0);
  int done = 0;
  engine::DOFade(image, 1, 1)->OnComplete([&] { ++done; });
  Seconds(0.2);
  // The return value counts the tweens completed. The callback runs within this call, and a second
  // call finds nothing left to complete.
  EXPECT_EQ(engine::DOComplete(image), 1);
  EXPECT_EQ(image->alpha(), 1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(engine::DOComplete(image), 0);
}

TEST_F(UiTweensTest, TypewriterOnATextAndDestroyedTargets) {
  auto* text = GameObject::Create("Content")->AddComponent<engine::Text>();
  bool typed = false;
  // Five characters over 0.5 s is one per 0.1 s, so two are shown after 0.2 s.
  engine::DOText(text, "你好，侦探", 0.5)->SetEase(Ease::Linear)->OnComplete([&] { typed = true; });
  Seconds(0.2);
  EXPECT_EQ(text->text(), "你好");
  Seconds(0.3);
  EXPECT_EQ(text->text(), "你好，侦探");
  EXPECT_TRUE(typed);

  // The callback would turn typed back to false, so finding it still true at the end proves that
  // it never ran.
  engine::DOText(text, "再见", 1)->OnComplete([&] { typed = false; });
  engine::DestroyImmediate(text->gameObject());
  Seconds(1.1);  // no crash on the dead text, no callback
  EXPECT_TRUE(typed);
}

TEST_F(UiTweensTest, ScreenShakeOfTheAnchoredPositionComesBackToZero) {
  rect->set_anchoredPosition({0, 0});
  bool reset = false;
  engine::DOShakeAnchorPos(rect, 0.5, {8, 0}, 50, 180, false, false)
      ->SetEase(Ease::Linear)
      ->OnComplete([&] { reset = true; });
  float widest = 0;
  // Nine steps stop at 0.45 s, short of the 0.5 s end, so the samples are taken while the shake is
  // running.
  for (int i = 0; i < 9; ++i) {
    Seconds(0.05);
    widest = std::max(widest, std::abs(rect->anchoredPosition().x));
    EXPECT_EQ(rect->anchoredPosition().y, 0);
  }
  Seconds(0.1);
  EXPECT_TRUE(reset);
  EXPECT_GT(widest, 1);
  EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 0));

  // The endless loop never completes; killing stops it where it is.
  auto loop = engine::DOShakeAnchorPos(rect, 0.5, {8, 0}, 50, 180, false, false)->SetLoops(-1);
  Seconds(3.02);
  EXPECT_TRUE(loop->IsPlaying());
  loop->Pause();
  // An endless loop has no end to jump to, so completing it must leave it active.
  loop->Complete();
  EXPECT_TRUE(loop->IsActive());
  engine::DOKill(rect);
  EXPECT_FALSE(loop->IsActive());
}

TEST_F(UiTweensTest, ShakeScaleAndPositionKeepTheirCentre) {
  // A fixed seed gives the same offsets on each run, so the half-way checks cannot fail by chance.
  engine::DOTween::SetRandomSeed(99);
  engine::DOShakeScale(rect, 1, 0.3f);
  engine::DOShakePosition(rect, 1, Vector3(5, 5, 0), 10, 90, true);
  Seconds(0.5);
  EXPECT_NE(rect->localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(rect->localPosition().x, std::round(rect->localPosition().x));
  Seconds(0.55);
  EXPECT_EQ(rect->localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(rect->localPosition(), Vector3(0, 0, 0));
}

TEST_F(UiTweensTest, MaterialFloatsTweenAndDieByMaterial) {
  auto material = std::make_shared<engine::Material>("HotAir");
  // After 3 s the 2 s loop is half way through its second pass, hence 0.5.
  engine::DOFloat(material, "_DistortionScrollX", 1, 2)->SetEase(Ease::Linear)->SetLoops(-1);
  Seconds(3);
  EXPECT_NEAR(material->GetFloat("_DistortionScrollX"), 0.5f, 1e-3);
  // The tween was started with the shared pointer but is found by the material's raw address.
  EXPECT_EQ(engine::DOTween::Kill(material.get()), 1);
}

TEST_F(UiTweensTest, MissingComponentGivesAKilledTween) {
  bool ran = false;
  // The cast picks the Image overload, which a bare nullptr could not. The returned tween can be
  // chained on even though it is already dead.
  auto t =
      engine::DOFade(static_cast<engine::Image*>(nullptr), 1, 0.1)->OnComplete([&] { ran = true; });
  Seconds(0.2);
  EXPECT_FALSE(ran);
  EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(CountLogs("missing component"), 1);
}

}  // namespace
