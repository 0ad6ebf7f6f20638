#pragma once
// The sweep of a shooting game's two crosshair lines, in the canvas's
// anchored coordinates: the horizontal line runs up and down until the
// first counted tap freezes it, then the vertical one runs left and right
// until the second. A bound is tested before the step, so a line overshoots
// it by at most one frame's step before it turns.
#include <functional>

#include "engine/vector_math.h"

namespace engine {
class RectTransform;
}

namespace crosshair_sweep {

constexpr float kSpeedH = 420, kSpeedV = 550;
constexpr float kBoundH = 330, kBoundV = 590;
// Taps count from this long after an attempt starts.
constexpr float kTouchDelay = 0.3f;

// Where the lines stand in one attempt and how they move; the directions are
// kept from one attempt to the next.
struct Lines {
  bool isH_Up = false;
  bool isV_Up = false;
  float ShootSpeed = kSpeedH;
};

// Moves the line that `touchCount` leaves free by one frame of `dt`.
void Sweep(Lines& lines, engine::RectTransform* lineH, engine::RectTransform* lineV, int touchCount,
           float dt);

// Starts an attempt: the lines back at their start positions, and
// `openTaps` called once the attempt's taps may count.
void BeginAttempt(engine::RectTransform* lineH, engine::RectTransform* lineV,
                  engine::Vector2 startH, engine::Vector2 startV, std::function<void()> openTaps);

}  // namespace crosshair_sweep
