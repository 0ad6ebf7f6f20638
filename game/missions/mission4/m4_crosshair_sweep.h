#pragma once
// The sweep of a shooting game's two crosshair lines, in the canvas's
// anchored coordinates: the horizontal line runs up and down until the
// first counted tap freezes it, then the vertical one runs left and right
// until the second. A bound is tested before the step, so a line overshoots
// it by at most one frame's step before it turns.
namespace engine {
class RectTransform;
}

namespace crosshair_sweep {

constexpr float kSpeedH = 420, kSpeedV = 550;
constexpr float kBoundH = 330, kBoundV = 590;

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

}  // namespace crosshair_sweep
