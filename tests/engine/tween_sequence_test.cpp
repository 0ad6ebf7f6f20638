/*
 * Plays DOTween sequences, which place tweens and callbacks on one timeline, and checks values and
 * call times along the way. Each test builds a timeline over the fixture's floats, steps the
 * runtime and compares the floats with values worked out by hand. Callbacks made by Mark write a
 * name and a time into a shared log, so order and moment are checked together. Looping,
 * completing, rewinding, nesting and killing are covered as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dotween.h"
#include "support/runtime_fixture.h"

namespace {

using engine::DOTween;
using engine::Ease;
using engine::LoopType;

class TweenSequenceTest : public testing_support::RuntimeTest {
 protected:
  float x = 0, y = 0, alpha = 1;
  std::vector<std::string> fired;
  // Linear easing keeps the expected values simple fractions of the way. The tween holds the raw
  // pointer, so the float must outlive it.
  std::shared_ptr<engine::Tweener> Tw(float* v, float end, double d) {
    return DOTween::To<float>([v] { return *v; }, [v](float n) { *v = n; }, end, d)
        ->SetEase(Ease::Linear);
  }
  void Seconds(double s) { rt().StepSeconds(s, 0.05); }
  // The time is logged in whole hundredths of a second, rounded, so 0.05 s reads "zero@5" and
  // small float errors don't show.
  std::function<void()> Mark(std::string what) {
    return [this, what] {
      fired.push_back(what + "@" + std::to_string(int(rt().time() * 100 + 0.5)));
    };
  }
};

TEST_F(TweenSequenceTest, InsertsAndCallbacksRunAtTheirTimes) {
  // The toast: rise at once, and at 3.5 s go back down.
  auto seq = DOTween::Sequence();
  // The order of the calls isn't the order of play: "zero" is added last but fires first.
  // AppendCallback lands at the end of the timeline so far, 3.5 + 0.25 = 3.75.
  seq->Insert(0, Tw(&y, 0, 0.25))
      ->Insert(3.5, Tw(&y, -115, 0.25))
      ->InsertCallback(1, Mark("one"))
      ->AppendCallback(Mark("end"))
      ->InsertCallback(0, Mark("zero"));
  // Set after the sequence is built, yet the first part rises from here: a part reads its start
  // value when it begins to play.
  y = -115;
  EXPECT_DOUBLE_EQ(seq->Duration(), 3.75);
  Seconds(0.05);
  EXPECT_EQ(fired, std::vector<std::string>{"zero@5"});
  Seconds(0.2);
  EXPECT_EQ(y, 0);
  // This reaches 3.55 s, 0.05 into the second part's 0.25, so a fifth of the way from 0 to -115.
  Seconds(3.3);
  EXPECT_NEAR(y, -23, 1e-3);  // the second part starts from where the first ended
  Seconds(0.2);
  EXPECT_EQ(y, -115);
  EXPECT_EQ(fired, (std::vector<std::string>{"zero@5", "one@100", "end@375"}));
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenSequenceTest, AppendJoinAndIntervalLayOutTheTimeline) {
  // Join starts together with the part appended before it. So x runs 0..1 s, alpha 0..0.5, the gap
  // fills 1..2 and y runs 2..3.
  auto seq = DOTween::Sequence()
                 ->Append(Tw(&x, 10, 1))
                 ->Join(Tw(&alpha, 0, 0.5))
                 ->AppendInterval(1)
                 ->Append(Tw(&y, 4, 1));
  EXPECT_DOUBLE_EQ(seq->Duration(), 3);
  Seconds(0.5);
  EXPECT_NEAR(x, 5, 1e-4);
  EXPECT_EQ(alpha, 0);
  Seconds(1.5);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 0);
  Seconds(0.5);
  EXPECT_NEAR(y, 2, 1e-4);
}

TEST_F(TweenSequenceTest, PartsCompleteAndTheSequenceLoopsWithItsCallbacks) {
  int center = 0, ends = 0;
  auto seq = DOTween::Sequence();
  seq->Append(Tw(&x, 10, 0.5)->OnComplete([&] { ++center; }))
      ->InsertCallback(0.25, Mark("mid"))
      ->SetLoops(3, LoopType::Restart)
      ->OnComplete([&] { ++ends; });
  Seconds(0.5);
  EXPECT_EQ(center, 1);
  // At 0.6 s the second loop is 0.1 into a part of 0.5, a fifth of the way to 10.
  Seconds(0.1);
  EXPECT_NEAR(x, 2, 1e-3);  // restarted from the part's start value
  Seconds(0.9);
  // The part's own callback and the inserted one run in each of the three loops, the sequence's
  // OnComplete only after the last.
  EXPECT_EQ(center, 3);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(fired.size(), 3u);
}

TEST_F(TweenSequenceTest, YoyoSequencePlaysBackwards) {
  DOTween::Sequence()->Append(Tw(&x, 10, 1))->Append(Tw(&y, 10, 1))->SetLoops(2, LoopType::Yoyo);
  // The way back starts at 2 s and undoes the parts in reverse order: y falls during 2..3 s, then
  // x during 3..4.
  Seconds(2.5);
  EXPECT_EQ(x, 10);
  EXPECT_NEAR(y, 5, 1e-3);
  Seconds(1);
  EXPECT_NEAR(x, 5, 1e-3);
  EXPECT_EQ(y, 0);
  Seconds(1);
  EXPECT_EQ(x, 0);
}

TEST_F(TweenSequenceTest, CompleteSkipsInnerCallbacksUnlessAsked) {
  int inner = 0, outer = 0;
  auto make = [&] {
    x = 0;
    return DOTween::Sequence()
        ->Append(Tw(&x, 10, 1))
        ->AppendCallback([&] { ++inner; })
        ->OnComplete([&] { ++outer; });
  };
  // Complete jumps to the end values and runs the sequence's own OnComplete. Callbacks on the
  // timeline are passed over unless true is given.
  make()->Complete();
  EXPECT_EQ(x, 10);
  EXPECT_EQ(inner, 0);
  EXPECT_EQ(outer, 1);
  make()->Complete(true);
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(outer, 2);
}

TEST_F(TweenSequenceTest, RewindAndRestartAPausedKeptSequence) {
  // Built paused and kept, like the pop-up zoom and the toast.
  auto seq = DOTween::Sequence()
                 ->Append(Tw(&x, 10, 1))
                 ->Join(Tw(&alpha, 0, 1))
                 ->SetAutoKill(false)
                 ->Paused();
  // Changed before the first play, so 2 becomes the start value, and Rewind and later restarts go
  // back to it.
  x = 2;
  Seconds(0.5);
  EXPECT_EQ(x, 2);
  seq->Restart();
  Seconds(1);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(alpha, 0);
  seq->Rewind();
  EXPECT_EQ(x, 2);
  EXPECT_EQ(alpha, 1);
  seq->Restart();
  Seconds(0.5);
  // Halfway from 2 to 10 is 6. After the next restart a quarter of the way gives 4.
  EXPECT_NEAR(x, 6, 1e-3);
  seq->Restart();  // cut short: starts over
  Seconds(0.25);
  EXPECT_NEAR(x, 4, 1e-3);
}

TEST_F(TweenSequenceTest, EndlessFlickerOfInstantChanges) {
  // Instant changes at set times, looping: the length is the last change.
  auto seq = DOTween::Sequence();
  seq->Insert(2.0, Tw(&alpha, 0, 0))
      ->Insert(2.1, Tw(&alpha, 1, 0))
      ->InsertCallback(5.7, [] {})
      ->SetLoops(-1);
  // The false asks for the length of one loop, since this sequence repeats without end. The empty
  // callback at 5.7 is what stretches it past the last change.
  EXPECT_DOUBLE_EQ(seq->Duration(false), 5.7);
  Seconds(2.0);
  EXPECT_EQ(alpha, 0);
  Seconds(0.1);
  EXPECT_EQ(alpha, 1);
  // The total is now 7.7 s, which is 2.0 into the second loop, where alpha drops to 0 again.
  Seconds(5.7 - 2.1 + 2.0);
  EXPECT_EQ(alpha, 0);
  Seconds(0.1);
  EXPECT_EQ(alpha, 1);
}

TEST_F(TweenSequenceTest, PartsCannotBeControlledOrAddedTwice) {
  auto part = Tw(&x, 10, 1);
  auto seq = DOTween::Sequence()->Append(part);
  auto other = DOTween::Sequence()->Append(part);  // refused with a warning
  // The refused part adds nothing, so this sequence stays empty.
  EXPECT_EQ(other->Duration(), 0);
  EXPECT_EQ(CountLogs("already in a sequence"), 1);
  part->Complete();  // the sequence drives it
  EXPECT_EQ(x, 0);
  Seconds(1);
  EXPECT_EQ(x, 10);
}

TEST_F(TweenSequenceTest, NestedSequencesAndKillingTheOuterOne) {
  // The inner sequence begins after the 0.5 s gap, and y joins it there. At 1 s x is halfway and y
  // is done; the inner callback fires at 0.5 + 1 = 1.5 s.
  auto inner = DOTween::Sequence()->Append(Tw(&x, 10, 1))->AppendCallback(Mark("inner"));
  auto outer = DOTween::Sequence()->AppendInterval(0.5)->Append(inner)->Join(Tw(&y, 4, 0.5));
  EXPECT_DOUBLE_EQ(outer->Duration(), 1.5);
  Seconds(1);
  EXPECT_NEAR(x, 5, 1e-3);
  EXPECT_EQ(y, 4);
  Seconds(0.5);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(fired, std::vector<std::string>{"inner@150"});

  auto part = Tw(&alpha, 0, 1);
  auto again = DOTween::Sequence()->Append(part);
  // Killing the sequence ends its part as well, and no frame has run yet, so alpha keeps its
  // value.
  again->Kill();
  EXPECT_FALSE(part->IsActive());
  Seconds(1);
  EXPECT_EQ(alpha, 1);
}

TEST_F(TweenSequenceTest, KillBySequenceTarget) {
  // Only the address is used, as a target that no tween has.
  int owner;
  auto seq = DOTween::Sequence()->Append(Tw(&x, 10, 1));
  seq->SetTarget(nullptr);
  EXPECT_EQ(DOTween::Kill(static_cast<const void*>(&owner)), 0);
  Seconds(0.5);
  EXPECT_NEAR(x, 5, 1e-3);
  // The sequence counts as one; its part isn't counted separately.
  EXPECT_EQ(DOTween::KillAll(), 1);
  Seconds(0.5);
  EXPECT_NEAR(x, 5, 1e-3);
}

}  // namespace
