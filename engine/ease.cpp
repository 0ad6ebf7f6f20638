/*
 * Maps linear progress to eased progress with one closed formula per curve. It holds no state, so
 * it can be called from any thread.
 */
#include "engine/ease.h"

#include <cmath>

namespace engine {

namespace {
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;
}  // namespace

double EaseValue(Ease ease, double t) {
  // The formulas alone do not all reach the ends: InExpo at 0 would give 2^-10, about 0.001, so a
  // tween would start with a small jump.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::Unset:
    case Ease::OutQuad:
      return -t * (t - 2);
    case Ease::InOutQuad:
      return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      double u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic:
      return t < 0.5 ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
    case Ease::InExpo:
      return std::pow(2, 10 * (t - 1));
    case Ease::OutExpo:
      return 1 - std::pow(2, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5 ? 0.5 * std::pow(2, 20 * t - 10) : 1 - 0.5 * std::pow(2, -20 * t + 10);
    case Ease::InBack:
      return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      double u = t - 1;
      // At t = 0.5, u is -0.5 and the result is 0.25 * 0.35079 + 1, about 1.088: already past the
      // end value before it settles back to 1.
      return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case Ease::InOutBack: {
      double u = t * 2;
      if (u < 1) return 0.5 * (u * u * ((kBackInOut + 1) * u - kBackInOut));
      u -= 2;
      return 0.5 * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2);
    }
  }
  return t;
}

}  // namespace engine
