/*
 * Moves one crosshair line per frame, chosen by the tap count, and puts both back when an attempt
 * begins. The caller owns the Lines state and the count; nothing is stored here.
 */
#include "game/missions/mission4/m4_crosshair_sweep.h"

#include "core/timing/delay_call_action.h"
#include "engine/rect_transform.h"

namespace crosshair_sweep {
namespace {

// One line on one axis: `up` is its direction (up or right when true).
float Step(float at, bool& up, float bound, float speed, float dt) {
  // The direction is settled before the move: at 331 with bound 330 and speed 420, a 0.02 s frame
  // clears `up` and returns 322.6.
  if (at < -bound) up = true;
  if (at > bound) up = false;
  return at + (up ? speed : -speed) * dt;
}

}  // namespace

void Sweep(Lines& lines, engine::RectTransform* lineH, engine::RectTransform* lineV, int touchCount,
           float dt) {
  // At a count of 2 neither branch runs, so both lines stay where the taps froze them.
  if (touchCount == 0 && lineH) {
    lines.ShootSpeed = kSpeedH;
    const float y = lineH->anchoredPosition().y;
    lineH->set_anchoredPosition({0, Step(y, lines.isH_Up, kBoundH, lines.ShootSpeed, dt)});
  } else if (touchCount == 1 && lineV) {
    lines.ShootSpeed = kSpeedV;
    const float x = lineV->anchoredPosition().x;
    lineV->set_anchoredPosition({Step(x, lines.isV_Up, kBoundV, lines.ShootSpeed, dt), 0});
  }
}

void BeginAttempt(engine::RectTransform* lineH, engine::RectTransform* lineV,
                  engine::Vector2 startH, engine::Vector2 startV, std::function<void()> openTaps) {
  if (lineH) lineH->set_anchoredPosition(startH);
  if (lineV) lineV->set_anchoredPosition(startV);
  // Without a DelayCallAction, openTaps runs before this function returns, so the caller must have
  // its attempt state set beforehand.
  if (auto* delays = DelayCallAction::Instance())
    delays->DelayStart(kTouchDelay, std::move(openTaps));
  else
    openTaps();
}

}  // namespace crosshair_sweep
