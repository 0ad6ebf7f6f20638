/*
 * Keeps the list of free-standing tweens, advances the playing ones each frame and drops those
 * that were killed or taken into a sequence. Tween callbacks can call back into the manager in the
 * middle of a pass, so removal waits until the pass is over. Bulk operations work on copied
 * handles for the same reason and return how many tweens they counted as affected.
 */
#include "engine/tween_manager.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/runtime_local.h"

namespace engine {

TweenManager& TweenManager::Get() {
  return RuntimeLocal<TweenManager>::Get(FramePhase::Update);
}

void TweenManager::Tick() {
  Runtime& rt = Runtime::Get();
  Update(rt.deltaTime(), rt.unscaledDeltaTime());
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
  tweens_.push_back(std::move(tween));
}

void TweenManager::Update(double scaled_dt, double unscaled_dt) {
  // While this is set, bulk calls made from callbacks leave the list uncompacted, so indexes hold
  // and the tween being ticked stays alive.
  updating_ = true;
  bool dead = false;
  // Tweens made during this pass start with the next frame.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    // No copy of the handle needed: the list keeps it until Compact below.
    Tween* t = tweens_[i].get();
    // A tween with a parent is driven by its sequence; ticking it here as well would advance it
    // twice.
    if (!t->active_ || t->parent_) {
      dead = true;
      continue;
    }
    // Paused and completed tweens stay listed, so they can be played or restarted later.
    if (!t->playing_ || t->complete_) continue;
    t->Tick(t->independent_ ? unscaled_dt : scaled_dt);
    if (!t->active_) dead = true;
  }
  updating_ = false;
  // Growth counts as well, because a tween added during the pass may already have been killed or
  // put into a sequence.
  if (dead || tweens_.size() != count) Compact();
}

void TweenManager::Compact() {
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->active_ || t->parent_; });
}

template <class Fn>
int TweenManager::ForTarget(const void* key, Fn&& fn) {
  // Without this, a null key would match every tween that has no target.
  if (!key) return 0;
  // The handles are copied because fn can run callbacks that add to tweens_ and so invalidate its
  // iterators.
  std::vector<std::shared_ptr<Tween>> matching;
  for (auto& t : tweens_)
    if (t->active_ && !t->parent_ && t->target_.key == key) matching.push_back(t);
  int n = 0;
  for (auto& t : matching)
    if (fn(*t)) ++n;
  if (!updating_) Compact();
  return n;
}

int TweenManager::Kill(const void* key, bool complete) {
  return ForTarget(key, [complete](Tween& t) {
    t.Kill(complete);
    return true;
  });
}

int TweenManager::Complete(const void* key) {
  return ForTarget(key, [](Tween& t) {
    // Tween::Complete does nothing in these cases, so they are left out of the count.
    if (t.complete_ || t.loops_ < 0) return false;
    t.Complete();
    return true;
  });
}

int TweenManager::Pause(const void* key) {
  return ForTarget(key, [](Tween& t) {
    // Read before the call, so tweens that were already paused are not counted.
    bool was = t.IsPlaying();
    t.Pause();
    return was;
  });
}

int TweenManager::Play(const void* key) {
  return ForTarget(key, [](Tween& t) {
    bool was = t.IsPlaying();
    t.Play();
    // Counts only tweens that really resumed; a completed one ignores Play.
    return !was && t.IsPlaying();
  });
}

int TweenManager::Restart(const void* key) {
  return ForTarget(key, [](Tween& t) {
    t.Restart();
    return true;
  });
}

int TweenManager::Rewind(const void* key) {
  return ForTarget(key, [](Tween& t) {
    t.Rewind();
    return true;
  });
}

bool TweenManager::IsTweening(const void* key) const {
  // A paused tween on the target does not count as tweening.
  for (auto& t : tweens_)
    if (t->active_ && !t->parent_ && t->target_.key == key && t->IsPlaying()) return true;
  return false;
}

int TweenManager::KillAll(bool complete) {
  // Tweens created by kill callbacks are not in this copy and survive. Each entry is checked at
  // its turn, so one killed by an earlier callback is not counted again.
  auto all = tweens_;
  int n = 0;
  for (auto& t : all)
    if (t->active_ && !t->parent_) {
      t->Kill(complete);
      ++n;
    }
  if (!updating_) Compact();
  return n;
}

int TweenManager::CompleteAll() {
  auto all = tweens_;
  int n = 0;
  for (auto& t : all)
    if (t->active_ && !t->parent_ && !t->complete_ && t->loops_ >= 0) {
      t->Complete();
      ++n;
    }
  if (!updating_) Compact();
  return n;
}

int TweenManager::PlayingCount() const {
  int n = 0;
  for (auto& t : tweens_)
    if (t->active_ && !t->parent_ && t->IsPlaying()) ++n;
  return n;
}

// Includes paused tweens and completed ones kept without auto-kill, unlike PlayingCount.
int TweenManager::ActiveCount() const {
  int n = 0;
  for (auto& t : tweens_)
    if (t->active_ && !t->parent_) ++n;
  return n;
}

uint32_t TweenManager::NextSeed() {
  // xorshift: a fresh, reproducible seed per shake
  seed_ ^= seed_ << 13;
  // Each call advances the shared state, so the seed a caller gets depends on how many were drawn
  // before it.
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  return seed_;
}

}  // namespace engine
