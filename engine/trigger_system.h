#pragma once
// Tracks which 2D colliders overlap and tells both sides when an overlap
// with a trigger begins or ends. A collider that is disabled or deactivated
// ends its overlaps and both sides hear the exit; one that is destroyed ends
// them silently, as there is no collider left to name.
#include <vector>

#include "engine/object.h"

namespace engine {

class Collider2D;

class TriggerSystem {
 public:
  // The current runtime's system (hooked into the frame on first use).
  static TriggerSystem& Current();
  void Add(Collider2D* collider);
  // Compares overlaps now (the frame hook calls it after LateUpdate).
  void Tick();
  size_t OverlapCount() const { return pairs_.size(); }

 private:
  struct Pair {
    Ref<Collider2D> a, b;
    int id_a, id_b;
  };
  std::vector<Ref<Collider2D>> colliders_;
  std::vector<Pair> pairs_;
};

}  // namespace engine
