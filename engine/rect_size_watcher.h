#pragma once
// Tells the components of an object when its rect changed size, once per
// frame after the movement (LateUpdate phase), comparing against the size
// seen last time. Frames in which nothing moved cost one comparison.
#include <cstdint>
#include <vector>

#include "engine/object.h"
#include "engine/vector_math.h"

namespace engine {

class RectTransform;

class RectSizeWatcher {
 public:
  static RectSizeWatcher& Current();
  void Watch(RectTransform* rect);
  // Compares every watched rect now (the frame hook calls it).
  void Tick();

 private:
  struct Entry {
    Ref<RectTransform> rect;
    Vector2 last;
    bool seen = false;
  };
  std::vector<Entry> entries_;
  uint64_t last_epoch_ = 0;
};

}  // namespace engine
