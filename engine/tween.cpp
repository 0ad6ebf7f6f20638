/*
 * Drives a tween through its delay, start, playing, completion and kill by a handful of flags.
 * Tick, Goto and Complete all move through MoveTo, which shows the new position and reports
 * whether the end was crossed; FinishPlaying then handles completion and auto-kill. Rewind and
 * Restart go back through ApplyStart instead. Callbacks may pause, restart or kill the tween they
 * run from, so flags are set before a callback fires and read again after it.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/guard.h"
#include "engine/sequence.h"

namespace engine {

TweenTarget TweenTarget::Of(const Object* object) {
  // An empty target has no key and is not watched, so it never counts as dead.
  if (!object) return {};
  return {object, object->LifeToken(), true};
}

void Tween::set_loops(int loops, LoopType type) {
  if (started_) return;
  // Zero loops become one, and any negative count becomes -1, the endless mark.
  loops_ = loops < 0 ? -1 : std::max(loops, 1);
  loop_type_ = type;
}

void Tween::set_delay(double delay) {
  if (started_) return;
  delay_ = std::max(delay, 0.0);
  delay_left_ = delay_;
}

double Tween::Duration(bool include_loops) const {
  return include_loops ? TotalDuration() : BaseDuration();
}

double Tween::TotalDuration() const {
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return BaseDuration() * loops_;
}

double Tween::Elapsed(bool include_loops) const {
  return include_loops ? position_ : LocalTime(position_);
}

int Tween::CompletedLoops() const {
  int loop = 0;
  LocalTime(position_, &loop);
  // LocalTime reports the index of the last loop at the end, 2 for three loops, so the full count
  // is returned here.
  if (loops_ > 0 && position_ >= TotalDuration()) return loops_;
  return loop;
}

// With a duration of 2 and three yoyo loops, position 2.5 is loop 1 at 0.5, mirrored to 1.5.
// Position 6 is held at loop 2, local 2; plain division would give loop 3 at 0.
double Tween::LocalTime(double position, int* loop_out) const {
  double d = BaseDuration();
  int loop = 0;
  double local;
  if (d <= 0) {
    local = 0;
    loop = loops_ > 0 ? loops_ - 1 : 0;
  } else if (loops_ > 0 && position >= d * loops_) {
    loop = loops_ - 1;
    local = d;
  } else {
    double n = std::floor(position / d);
    // The cap keeps the cast within the range of int on a very long endless tween.
    loop = n > 1e9 ? 1000000000 : static_cast<int>(n);
    local = position - n * d;
  }
  if (loop_type_ == LoopType::Yoyo && loop % 2 == 1) local = d - local;
  if (loop_out) *loop_out = loop;
  return local;
}

void Tween::EnsureStarted() {
  if (started_) return;
  started_ = true;
  Startup();
}

void Tween::Fire(const Callback& cb, const char* what) {
  if (cb) Guarded(what, cb);
}

bool Tween::MoveTo(double position, bool callbacks) {
  double total = TotalDuration();
  // Frame deltas add up with rounding: a hair short of the end is the end.
  if (position > total - 1e-9) position = total;
  if (position < 0) position = 0;
  double previous = position_;
  position_ = position;
  ApplyPosition(position, previous, callbacks);
  if (callbacks) Fire(on_update_, "tween OnUpdate");
  // The second clause serves zero-length tweens, where previous can never be below total;
  // complete_ stops them from ending twice.
  return position >= total && (previous < total || (total == 0 && !complete_));
}

void Tween::Tick(double dt) {
  if (!active_ || !playing_ || complete_ || parent_) return;
  if (TargetGone()) {
    active_ = false;  // the target is gone: stop without callbacks
    return;
  }
  if (delay_left_ > 0) {
    delay_left_ -= dt;
    if (delay_left_ > 0) return;
    // Time beyond the delay is not lost: with 0.01 left and a delta of 0.03, the tween moves by
    // 0.02.
    dt = -delay_left_;
    delay_left_ = 0;
  }
  EnsureStarted();
  if (!announced_) {
    announced_ = true;
    Fire(on_play_, "tween OnPlay");
    // OnPlay may have paused or killed the tween.
    if (!active_ || !playing_) return;
  }
  if (MoveTo(position_ + dt, true)) FinishPlaying();
}

// The end was reached while playing or completing.
void Tween::FinishPlaying() {
  // An OnUpdate callback inside MoveTo may already have killed it.
  if (!active_) return;
  complete_ = true;
  // False when a paused tween is completed, which then gets no second OnPause.
  bool was_playing = playing_;
  playing_ = false;
  if (!auto_kill_ && was_playing) Fire(on_pause_, "tween OnPause");
  Fire(on_complete_, "tween OnComplete");
  // OnComplete may have restarted the tween.
  if (active_ && complete_ && auto_kill_) Kill();
}

void Tween::Play() {
  if (!active_ || parent_ || playing_ || complete_) return;
  playing_ = true;
  announced_ = false;
  // With delay left or no start yet, OnPlay is left to Tick, which fires it once the delay has run
  // out.
  if (delay_left_ <= 0 && started_) {
    announced_ = true;
    Fire(on_play_, "tween OnPlay");
  }
}

void Tween::Pause() {
  if (!active_ || parent_ || !playing_) return;
  playing_ = false;
  if (!complete_) Fire(on_pause_, "tween OnPause");
}

void Tween::TogglePause() {
  if (playing_)
    Pause();
  else
    Play();
}

void Tween::Rewind(bool include_delay) {
  if (!active_ || parent_) return;
  bool was_playing = playing_ && !complete_;
  // Before the start no values have been captured, so there is nothing to put back.
  if (started_) {
    position_ = 0;
    ApplyStart();
  }
  complete_ = false;
  delay_left_ = include_delay ? delay_ : 0;
  playing_ = false;
  if (was_playing) Fire(on_pause_, "tween OnPause");
}

void Tween::Restart(bool include_delay) {
  if (!active_ || parent_) return;
  bool was_playing = playing_ && !complete_;
  if (started_) {
    position_ = 0;
    ApplyStart();
  }
  complete_ = false;
  delay_left_ = include_delay ? delay_ : 0;
  playing_ = true;
  if (!was_playing) announced_ = false;
  if (!announced_ && delay_left_ <= 0 && started_) {
    announced_ = true;
    Fire(on_play_, "tween OnPlay");
  }
}

void Tween::Goto(double position, bool and_play) {
  if (!active_ || parent_) return;
  EnsureStarted();
  delay_left_ = 0;
  complete_ = false;
  // The jump itself runs no OnUpdate, but landing on the end still leads to OnComplete below.
  bool ended = MoveTo(position, false);
  if (and_play) Play();
  if (ended && loops_ >= 0) FinishPlaying();
}

void Tween::Complete(bool with_callbacks) {
  if (!active_ || parent_ || complete_ || loops_ < 0) return;
  EnsureStarted();
  delay_left_ = 0;
  MoveTo(TotalDuration(), with_callbacks);
  FinishPlaying();
}

void Tween::Kill(bool complete) {
  if (!active_ || parent_) return;
  if (complete) Complete();
  // Completing may already have killed the tween through auto-kill; going on would fire OnKill
  // twice.
  if (!active_) return;
  // Cleared before the hook and the callback, so a Kill made from inside them returns at once.
  active_ = false;
  playing_ = false;
  OnKilled();
  Fire(on_kill_, "tween OnKill");
}

// ---- Tweener ----

void Tweener::ApplyPosition(double position, double, bool) {
  if (TargetGone()) return;
  double d = BaseDuration();
  double local = LocalTime(position);
  // A zero-length tween has no progress to divide, so it shows its end value directly.
  double t = d > 0 ? local / d : 1;
  Render(EaseValue(ease_, t));
}

void Tweener::ApplyStart() {
  if (!TargetGone()) Render(0);
}

}  // namespace engine
