#pragma once
// Tweens: a value that moves over time on the frame clock. A tween plays by
// itself once created (unless paused), or as a part of a sequence that
// drives it. Handles are shared pointers; a killed tween stays a valid object
// on which every control call does nothing.
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/ease.h"
#include "engine/object.h"

namespace engine {

class Sequence;
class TweenManager;

enum class LoopType { Restart, Yoyo };

// What a tween animates: killing or completing "all tweens of a target"
// matches on `key`; a tween whose watched target is destroyed stops silently.
struct TweenTarget {
  const void* key = nullptr;
  std::weak_ptr<void> life;
  bool watched = false;

  static TweenTarget Of(const Object* object);
  static TweenTarget Key(const void* key) { return {key, {}, false}; }
  bool Dead() const { return watched && life.expired(); }
};

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Control. Calls on a killed tween, or on a part of a sequence, do nothing.
  void Play();
  void Pause();
  void TogglePause();
  // Back to the start (values included) and playing.
  void Restart(bool include_delay = true);
  // Back to the start (values included) and paused.
  void Rewind(bool include_delay = true);
  // Jumps to the end and runs OnComplete; endless loops cannot complete.
  // Callbacks inside a sequence run only `with_callbacks`.
  void Complete(bool with_callbacks = false);
  void Kill(bool complete = false);
  // Moves to a time within the loops (delay excluded).
  void Goto(double position, bool and_play = false);

  bool IsActive() const { return active_; }
  bool IsPlaying() const { return active_ && playing_ && !complete_; }
  bool IsComplete() const { return complete_; }
  bool IsInSequence() const { return parent_ != nullptr; }
  // One loop, or all loops (infinity for endless loops).
  double Duration(bool include_loops = true) const;
  double Elapsed(bool include_loops = true) const;
  int Loops() const { return loops_; }
  int CompletedLoops() const;
  double delay() const { return delay_; }
  const TweenTarget& target() const { return target_; }
  bool independentUpdate() const { return independent_; }

 protected:
  friend class Sequence;
  friend class TweenManager;
  Tween() = default;

  // Captures start values, once, when the tween first reaches its start.
  virtual void Startup() {}
  // Shows the state at `position` (0..full duration) coming from `previous`.
  virtual void ApplyPosition(double position, double previous, bool callbacks) = 0;
  // Shows the state before the start (a started tween's start values).
  virtual void ApplyStart() = 0;
  // True when the tween (or one it drives) has a destroyed target.
  virtual bool TargetGone() const { return target_.Dead(); }
  virtual double BaseDuration() const { return duration_; }
  // After a kill: a sequence's parts die with it.
  virtual void OnKilled() {}

  // Settings, through TweenSettings.
  void set_ease(Ease ease) { ease_ = ease; }
  void set_loops(int loops, LoopType type);
  void set_delay(double delay);
  void set_target(TweenTarget target) { target_ = std::move(target); }

  // Splits a position into a loop and the time within it, yoyo applied.
  double LocalTime(double position, int* loop = nullptr) const;
  double TotalDuration() const;
  void EnsureStarted();
  // Driven by the manager with this frame's (scaled or unscaled) delta.
  void Tick(double dt);
  // Moves to `position`; true when it crossed the end going forward.
  bool MoveTo(double position, bool callbacks);
  void Fire(const Callback& cb, const char* what);
  void FinishPlaying();

  double duration_ = 0;
  double delay_ = 0;
  double delay_left_ = 0;
  double position_ = 0;
  int loops_ = 1;
  LoopType loop_type_ = LoopType::Restart;
  Ease ease_ = Ease::Unset;
  bool relative_ = false;
  bool auto_kill_ = true;
  bool independent_ = false;
  bool active_ = true;
  bool playing_ = true;
  bool complete_ = false;
  bool started_ = false;
  bool announced_ = false;  // OnPlay ran for this stretch of playing
  Sequence* parent_ = nullptr;
  TweenTarget target_;
  Callback on_complete_, on_play_, on_pause_, on_update_, on_kill_;
};

// Chainable settings, each returning the tween as its own type.
template <class Self>
class TweenSettings : public Tween {
 public:
  std::shared_ptr<Self> SetEase(Ease ease) {
    set_ease(ease);
    return self();
  }
  // -1 loops forever.
  std::shared_ptr<Self> SetLoops(int loops, LoopType type = LoopType::Restart) {
    set_loops(loops, type);
    return self();
  }
  std::shared_ptr<Self> SetDelay(double seconds) {
    set_delay(seconds);
    return self();
  }
  // The end value is an offset from the start value.
  std::shared_ptr<Self> SetRelative(bool relative = true) {
    if (!started_) relative_ = relative;
    return self();
  }
  // Kept after completion, to be restarted or rewound.
  std::shared_ptr<Self> SetAutoKill(bool auto_kill) {
    auto_kill_ = auto_kill;
    return self();
  }
  // Runs on unscaled time when `independent` (time scale ignored).
  std::shared_ptr<Self> SetUpdate(bool independent) {
    independent_ = independent;
    return self();
  }
  std::shared_ptr<Self> SetTarget(const Object* target) {
    set_target(TweenTarget::Of(target));
    return self();
  }
  // A target that is not a scene object (a material): matched by address.
  std::shared_ptr<Self> SetTargetKey(const void* key) {
    set_target(TweenTarget::Key(key));
    return self();
  }
  std::shared_ptr<Self> OnComplete(Callback cb) {
    on_complete_ = std::move(cb);
    return self();
  }
  std::shared_ptr<Self> OnPlay(Callback cb) {
    on_play_ = std::move(cb);
    return self();
  }
  std::shared_ptr<Self> OnPause(Callback cb) {
    on_pause_ = std::move(cb);
    return self();
  }
  std::shared_ptr<Self> OnUpdate(Callback cb) {
    on_update_ = std::move(cb);
    return self();
  }
  std::shared_ptr<Self> OnKill(Callback cb) {
    on_kill_ = std::move(cb);
    return self();
  }
  // Chainable Pause, for tweens built paused.
  std::shared_ptr<Self> Paused() {
    Pause();
    return self();
  }

 protected:
  std::shared_ptr<Self> self() { return std::static_pointer_cast<Self>(shared_from_this()); }
};

// A tween of one property from its start value to an end value.
class Tweener : public TweenSettings<Tweener> {
 protected:
  // Shows the value at eased progress `t` (0 start, 1 end).
  virtual void Render(double t) = 0;
  void ApplyPosition(double position, double previous, bool callbacks) override;
  void ApplyStart() override;
};

}  // namespace engine
