#pragma once
// A shake: the value trembles around its start by up to `strength` on each
// axis, `vibrato` times a second, and comes back to the start at the end.
// The path is drawn from a seed, so the same seed shakes the same way.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/tween.h"

namespace engine {

using ShakeVector = std::array<float, 3>;

struct ShakeSettings {
  ShakeVector strength{1, 1, 0};
  int vibrato = 10;
  float randomness = 90;  // degrees of change of direction between two kicks
  bool snapping = false;  // whole numbers only
  bool fadeOut = true;    // kicks weaken towards the end
  uint32_t seed = 0;      // 0: the manager's next seed
};

class ShakeTweener final : public Tweener {
 public:
  using Getter = std::function<ShakeVector()>;
  using Setter = std::function<void(const ShakeVector&)>;

  ShakeTweener(Getter get, Setter set, double duration, const ShakeSettings& settings);

  // The offsets of the path's points (the first and last are zero).
  const std::vector<ShakeVector>& points() const { return points_; }

 protected:
  void Startup() override;
  void Render(double t) override;

 private:
  Getter get_;
  Setter set_;
  ShakeSettings settings_;
  ShakeVector start_{};
  std::vector<ShakeVector> points_;
};

}  // namespace engine
