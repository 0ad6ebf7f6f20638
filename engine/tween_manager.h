#pragma once
// Runs every playing tween once a frame (after the components' Update) on
// the current runtime, and finds tweens by target.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween.h"

namespace engine {

class TweenManager {
 public:
  // The manager of the current runtime; made and hooked into its frame on
  // first use, gone with the runtime.
  static TweenManager& Get();

  void Add(std::shared_ptr<Tween> tween);
  // The frame hook: Update with the current runtime's deltas.
  void Tick();
  // Advances every playing tween by the frame's scaled or unscaled delta.
  void Update(double scaled_dt, double unscaled_dt);

  // Tweens (not parts of sequences) whose target key is `key`.
  int Kill(const void* key, bool complete = false);
  int Complete(const void* key);
  int Pause(const void* key);
  int Play(const void* key);
  int Restart(const void* key);
  int Rewind(const void* key);
  bool IsTweening(const void* key) const;
  int KillAll(bool complete = false);
  int CompleteAll();
  int PlayingCount() const;
  int ActiveCount() const;

  // Seeds the shakes that are not given a seed of their own.
  void SetRandomSeed(uint32_t seed) { seed_ = seed; }
  uint32_t NextSeed();

 private:
  template <class Fn>
  int ForTarget(const void* key, Fn&& fn);
  void Compact();

  std::vector<std::shared_ptr<Tween>> tweens_;
  uint32_t seed_ = 0x5eed;
  bool updating_ = false;
};

}  // namespace engine
