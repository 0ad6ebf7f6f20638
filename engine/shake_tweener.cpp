/*
 * Builds the whole shake path once, in the constructor, as a list of offsets that begins and ends
 * at zero, then plays it by interpolating between neighbouring offsets. The seed and the limits on
 * the settings must be settled before the first draw, because the path depends on them. Startup
 * captures the value that Render adds the offsets to.
 */
#include "engine/shake_tweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/tween_manager.h"

namespace engine {

namespace {

// A small, fully specified generator so paths match on every platform.
struct Rng {
  uint64_t state;
  // The + 1 keeps seed 0 from giving state 0, which the xorshift steps could never leave.
  explicit Rng(uint32_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
  double Next() {  // 0..1
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    // Keeps the top 53 bits and divides by 2^53, so the result stays below 1.
    return static_cast<double>((state * 0x2545F4914F6CDD1Dull) >> 11) / 9007199254740992.0;
  }
  double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }
};

}  // namespace

ShakeTweener::ShakeTweener(Getter get, Setter set, double duration, const ShakeSettings& settings)
    : get_(std::move(get)), set_(std::move(set)), settings_(settings) {
  duration_ = duration < 0 ? 0 : duration;
  if (settings_.seed == 0) settings_.seed = TweenManager::Get().NextSeed();
  settings_.vibrato = std::max(settings_.vibrato, 1);
  settings_.randomness = std::clamp(settings_.randomness, 0.0f, 180.0f);

  // Vibrato 10 over 0.5 s gives 5 kicks: zero, four offsets, zero. The minimum of 2 leaves one
  // offset between the ends.
  int kicks = std::max(2, static_cast<int>(settings_.vibrato * duration_));
  Rng rng(settings_.seed);
  points_.push_back({0, 0, 0});
  double angle = rng.Range(0, 360);
  for (int i = 1; i < kicks; ++i) {
    if (i > 1) angle += 180 + rng.Range(-settings_.randomness, settings_.randomness);
    double fade = settings_.fadeOut ? 1.0 - static_cast<double>(i) / kicks : 1.0;
    double rad = angle * std::numbers::pi / 180.0;
    const auto& s = settings_.strength;
    // Changing the number or order of draws changes the path of every seed.
    points_.push_back({static_cast<float>(std::cos(rad) * s[0] * fade),
                       static_cast<float>(std::sin(rad) * s[1] * fade),
                       static_cast<float>(rng.Range(-1, 1) * s[2] * fade)});
  }
  points_.push_back({0, 0, 0});
}

void ShakeTweener::Startup() {
  if (get_ && !TargetGone()) start_ = get_();
}

void ShakeTweener::Render(double t) {
  if (!set_) return;
  t = std::clamp(t, 0.0, 1.0);
  double segments = static_cast<double>(points_.size() - 1);
  double pos = t * segments;
  // At t = 1 `pos` equals `segments`; the limit keeps i + 1 inside the list.
  size_t i = std::min(static_cast<size_t>(pos), points_.size() - 2);
  double f = pos - static_cast<double>(i);
  ShakeVector out;
  for (int k = 0; k < 3; ++k) {
    double offset = points_[i][k] + (points_[i + 1][k] - points_[i][k]) * f;
    double v = start_[k] + offset;
    if (settings_.snapping) v = std::round(v);
    out[k] = static_cast<float>(v);
  }
  if (t >= 1) out = start_;
  set_(out);
}

}  // namespace engine
