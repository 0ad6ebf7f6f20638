#pragma once
// Easing curves for tweens: progress 0..1 in, eased progress out (the back
// family overshoots outside 0..1).
namespace engine {

enum class Ease {
  Unset,  // the tween library's default: OutQuad
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
};

constexpr Ease kDefaultEase = Ease::OutQuad;

// `t` is clamped to 0..1; the ends map exactly to 0 and 1.
double EaseValue(Ease ease, double t);

}  // namespace engine
