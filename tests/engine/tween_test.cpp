/*
 * Checks single tweens: easing curves, delays, loops, playback control, targets and callbacks.
 * Most tests tween the fixture's float through ToValue, step the runtime by tenths of a second and
 * compare the result with a value worked out by hand. A finished tween is killed automatically
 * unless that is switched off, so tests that replay one switch it off first. The later tests cover
 * what ends or disturbs a tween from outside: a destroyed target, the time scale, and callbacks
 * that throw or make new tweens.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/dotween.h"
#include "engine/game_object.h"
#include "support/runtime_fixture.h"

namespace {

using engine::DOTween;
using engine::Ease;
using engine::LoopType;

class TweenTest : public testing_support::RuntimeTest {
 protected:
  float value = 0;
  // The tween reads and writes the shared float through these two functions, so two live tweens
  // would overwrite each other's values. The target is optional and ties the tween to an object.
  std::shared_ptr<engine::Tweener> ToValue(float end, double duration,
                                           const engine::Object* target = nullptr) {
    return DOTween::To<float>([this] { return value; }, [this](float v) { value = v; }, end,
                              duration, target);
  }
  // Steps in exact tenths so times land on frame boundaries.
  void Seconds(double s) { rt().StepSeconds(s, 0.1); }
};

TEST(EaseTest, CurvesHitTheirKnownPoints) {
  struct Case {
    Ease ease;
    double at;
    double expected;
  };
  // Unset gives the same value as OutQuad. InExpo at half time is 2^-5 = 0.03125, and InOutCubic
  // at 0.75 is 1 - 4 * 0.25^3 = 0.9375.
  const Case cases[] = {
      {Ease::Linear, 0.5, 0.5},      {Ease::InQuad, 0.5, 0.25},        {Ease::OutQuad, 0.5, 0.75},
      {Ease::Unset, 0.5, 0.75},      {Ease::InOutQuad, 0.25, 0.125},   {Ease::InCubic, 0.5, 0.125},
      {Ease::OutCubic, 0.5, 0.875},  {Ease::InOutCubic, 0.75, 0.9375}, {Ease::InExpo, 0.5, 0.03125},
      {Ease::OutExpo, 0.5, 0.96875}, {Ease::InOutExpo, 0.5, 0.5},      {Ease::InOutBack, 0.5, 0.5},
  };
  for (auto& c : cases)
    EXPECT_NEAR(engine::EaseValue(c.ease, c.at), c.expected, 1e-9) << int(c.ease);
  for (int e = 0; e <= int(Ease::InOutBack); ++e) {
    // Both ends are compared exactly, because a finished tween must land on its end value without
    // a rounding rest.
    EXPECT_EQ(engine::EaseValue(Ease(e), 0), 0) << e;
    EXPECT_EQ(engine::EaseValue(Ease(e), 1), 1) << e;
  }
  EXPECT_LT(engine::EaseValue(Ease::InBack, 0.2), 0);   // pulls back first
  EXPECT_GT(engine::EaseValue(Ease::OutBack, 0.8), 1);  // overshoots
}

TEST_F(TweenTest, OutBackScaleOvershootsAndEndsAtExactlyOne) {
  bool done = false;
  float highest = 0;
  // The peak is taken on each update, since the final value no longer shows that the curve went
  // past 1.
  ToValue(1, 0.5)->SetEase(Ease::OutBack)->OnComplete([&] { done = true; })->OnUpdate([&] {
    highest = std::max(highest, value);
  });
  Frames(29);  // 29/60 s: not there yet
  EXPECT_FALSE(done);
  Frames(1);
  EXPECT_TRUE(done);
  EXPECT_GT(highest, 1.05f);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(DOTween::TotalPlayingTweens(), 0);  // auto-killed
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  ToValue(10, 1);
  Seconds(0.5);
  // OutQuad at half time is 1 - 0.5^2 = 0.75 of the way.
  EXPECT_NEAR(value, 7.5f, 1e-4);
}

TEST_F(TweenTest, DelayWaitsAndTakesTheStartValueWhenItEnds) {
  ToValue(10, 1)->SetEase(Ease::Linear)->SetDelay(0.5);
  Seconds(0.3);
  EXPECT_EQ(value, 0);
  value = 4;  // changed during the delay: the tween starts from here
  // One second has passed, half of it delay, so the tween is halfway from 4 to 10.
  Seconds(0.2 + 0.5);
  EXPECT_NEAR(value, 7, 1e-4);
  Seconds(0.5);
  EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  value = 5;
  // The 3 is added to the start value: 5 + 3 = 8.
  ToValue(3, 1)->SetRelative()->SetEase(Ease::Linear);
  Seconds(1);
  EXPECT_EQ(value, 8);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
  struct Case {
    LoopType type;
    double at;
    float expected;
  };
  // With three loops, Restart at 1.2 s is 0.2 into a new run, giving 2, while Yoyo is on its way
  // back from 10, giving 8. An odd number of Yoyo loops ends at 10, and later times stay there.
  const Case cases[] = {
      {LoopType::Restart, 0.5, 5},  {LoopType::Restart, 1.5, 5}, {LoopType::Restart, 1.2, 2},
      {LoopType::Restart, 3.0, 10}, {LoopType::Yoyo, 0.5, 5},    {LoopType::Yoyo, 1.2, 8},
      {LoopType::Yoyo, 2.3, 3},     {LoopType::Yoyo, 3.0, 10},   {LoopType::Yoyo, 5.0, 10},
  };
  for (auto& c : cases) {
    value = 0;
    // The tween of the previous case may still be running and would write into the same float.
    DOTween::KillAll();
    ToValue(10, 1)->SetEase(Ease::Linear)->SetLoops(3, c.type);
    Seconds(c.at);
    EXPECT_NEAR(value, c.expected, 1e-3) << int(c.type) << " at " << c.at;
  }
}

TEST_F(TweenTest, EvenYoyoEndsWhereItStartedAndEndlessNeverCompletes) {
  int completes = 0;
  ToValue(10, 1)->SetEase(Ease::Linear)->SetLoops(2, LoopType::Yoyo)->OnComplete([&] {
    ++completes;
  });
  Seconds(2.5);
  // The second loop runs back to 0, and the half second beyond the end changes nothing.
  EXPECT_EQ(value, 0);
  EXPECT_EQ(completes, 1);

  auto endless = ToValue(10, 1)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo);
  // Loop 101, counted from 0, is odd and so runs backwards; half of it leads from 10 to 5. The
  // wider tolerance allows for the rounding of about a thousand steps.
  Seconds(101.5);
  EXPECT_NEAR(value, 5, 1e-2);
  endless->Complete();  // endless loops cannot be completed
  EXPECT_TRUE(endless->IsPlaying());
  Seconds(0.2);
  EXPECT_NEAR(value, 3, 1e-2);
}

TEST_F(TweenTest, CompleteRewindRestartAndAutoKillOff) {
  int completes = 0;
  auto t =
      ToValue(10, 1)->SetEase(Ease::Linear)->SetAutoKill(false)->OnComplete([&] { ++completes; });
  Seconds(0.3);
  // Completing early sets the end value and still runs OnComplete once.
  t->Complete();
  EXPECT_EQ(value, 10);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(t->IsActive());  // kept for replay
  EXPECT_FALSE(t->IsPlaying());

  t->Rewind();
  EXPECT_EQ(value, 0);
  Seconds(0.5);
  EXPECT_EQ(value, 0);  // rewound tweens stay paused

  t->Restart();
  Seconds(0.5);
  EXPECT_NEAR(value, 5, 1e-4);
  Seconds(0.5);
  // The replay ran its full second and completed on its own, which is the second count.
  EXPECT_EQ(completes, 2);

  t->Kill();
  EXPECT_FALSE(t->IsActive());
  t->Restart();  // does nothing once killed
  Seconds(0.5);
  // The value is the one the last replay left: Restart on a killed tween doesn't even reset it.
  EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, RestartReplaysTheDelayAndKeepsTheFirstStartValue) {
  auto t = ToValue(10, 1)->SetEase(Ease::Linear)->SetDelay(0.5)->SetAutoKill(false);
  Seconds(1.5);
  EXPECT_EQ(value, 10);
  value = 3;
  t->Restart();
  // The 3 written from outside is dropped at once, before any frame runs.
  EXPECT_EQ(value, 0);  // back to the start value taken the first time
  Seconds(0.4);
  EXPECT_EQ(value, 0);
  // The delay counts again: of the 1.0 s since the restart 0.5 is waiting, so the tween is
  // halfway.
  Seconds(0.6);
  EXPECT_NEAR(value, 5, 1e-4);
}

TEST_F(TweenTest, PauseAndPlayWithTheirCallbacks) {
  std::vector<std::string> events;
  // Paused comes last in the chain so that OnPause is already set when it takes effect and is
  // logged as the first event.
  auto t = ToValue(10, 1)
               ->SetEase(Ease::Linear)
               ->OnPlay([&] { events.push_back("play"); })
               ->OnPause([&] { events.push_back("pause"); })
               ->Paused();
  Seconds(0.5);
  EXPECT_EQ(value, 0);
  t->Play();
  Seconds(0.5);
  t->Pause();
  t->Pause();  // already paused: no second callback
  // Time spent paused doesn't count, so the half second after the next Play is enough to finish.
  Seconds(1);
  EXPECT_NEAR(value, 5, 1e-4);
  t->Play();
  Seconds(0.5);
  EXPECT_EQ(value, 10);
  // Pausing a new tween counts as a pause too.
  EXPECT_EQ(events, (std::vector<std::string>{"pause", "play", "pause", "play"}));
}

TEST_F(TweenTest, KillAndCompleteByTarget) {
  auto* a = engine::GameObject::Create("a");
  auto* b = engine::GameObject::Create("b");
  float va = 0, vb = 0;
  int completes = 0;
  DOTween::To<float>([&] { return va; }, [&](float v) { va = v; }, 10, 1, a)->OnComplete([&] {
    ++completes;
  });
  // This one is still waiting for its delay when the target is killed, and it counts as well.
  DOTween::To<float>([&] { return va; }, [&](float v) { va = v; }, 10, 1, a)->SetDelay(5);
  DOTween::To<float>([&] { return vb; }, [&](float v) { vb = v; }, 10, 1, b)->SetEase(Ease::Linear);
  Seconds(0.5);
  EXPECT_EQ(DOTween::Kill(a), 2);
  // The tweens are gone, so a second call finds nothing.
  EXPECT_EQ(DOTween::Kill(a), 0);
  float frozen = va;
  Seconds(1);
  // Killing leaves the value where it was and runs no OnComplete.
  EXPECT_EQ(va, frozen);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(vb, 10);

  DOTween::To<float>([&] { return vb; }, [&](float v) { vb = v; }, 20, 1, b)->OnComplete([&] {
    ++completes;
  });
  Seconds(0.2);
  // Only the new tween is counted, as the earlier one on b finished and was removed.
  EXPECT_EQ(DOTween::Complete(b), 1);
  EXPECT_EQ(vb, 20);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, TweenOfADestroyedTargetStopsSilently) {
  auto* obj = engine::GameObject::Create("gone");
  int completes = 0, updates = 0;
  auto t = ToValue(10, 1, obj)->OnComplete([&] { ++completes; })->OnUpdate([&] { ++updates; });
  Seconds(0.3);
  // Updates are counted up to here, so a single further one after the destruction would show.
  int seen = updates;
  engine::DestroyImmediate(obj);
  Seconds(1);
  EXPECT_EQ(updates, seen);
  EXPECT_EQ(completes, 0);
  // The shared pointer keeps the tween object alive, but it no longer counts as active.
  EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, TimeScaleAndIndependentUpdate) {
  float other = 0;
  ToValue(10, 1)->SetEase(Ease::Linear);
  // SetUpdate(true) makes this tween follow unscaled time.
  DOTween::To<float>([&] { return other; }, [&](float v) { other = v; }, 10, 1)
      ->SetEase(Ease::Linear)
      ->SetUpdate(true);
  rt().set_timeScale(0.5);
  // At half speed the first tween gets 0.5 s and is halfway, while the independent one gets the
  // full second.
  Seconds(1);
  EXPECT_NEAR(value, 5, 1e-4);
  EXPECT_EQ(other, 10);
  // A scale of 0 holds the scaled tween where it is.
  rt().set_timeScale(0);
  Seconds(1);
  EXPECT_NEAR(value, 5, 1e-4);
}

TEST_F(TweenTest, CallbackThatThrowsIsLoggedAndTheFrameGoesOn) {
  // Made before the other tween, so the exception comes up while that one also has to finish. It
  // is logged once, which shows that the callback isn't called again.
  ToValue(1, 0.1)->OnComplete([] { throw std::runtime_error("boom"); });
  float other = 0;
  DOTween::To<float>([&] { return other; }, [&](float v) { other = v; }, 1, 0.1);
  Seconds(0.2);
  EXPECT_EQ(other, 1);
  EXPECT_EQ(CountLogs("boom"), 1);
}

TEST_F(TweenTest, TweensMadeByACallbackStartNextFrame) {
  std::shared_ptr<engine::Tweener> second;
  ToValue(1, 0.1)->SetEase(Ease::Linear)->OnComplete([&] {
    // Relative to the 1 reached by then, so the end is 1 + 2 = 3.
    second = ToValue(2, 0.1)->SetRelative()->SetEase(Ease::Linear);
  });
  Seconds(0.1);
  // Had the new tween already moved in this frame, the value would be above 1.
  EXPECT_EQ(value, 1);
  Seconds(0.1);
  EXPECT_EQ(value, 3);
}

}  // namespace
