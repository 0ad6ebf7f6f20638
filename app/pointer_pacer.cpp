/*
 * Passes events on at once, except a release in the frame of its press, which BeginFrame feeds
 * before the next frame's events.
 */
#include "app/pointer_pacer.h"

namespace app {

void PointerPacer::BeginFrame() {
  pressed_this_frame_ = false;
  if (release_pending_) {
    release_pending_ = false;
    down_ = false;
    feed_(release_at_, false);
  }
}

void PointerPacer::Event(engine::Vector2f at, bool down) {
  if (release_pending_) {
    if (down) return;  // moves after the early release
    // A second release only moves the point of the pending one.
    release_at_ = at;
    return;
  }
  if (!down && down_ && pressed_this_frame_) {
    release_pending_ = true;
    release_at_ = at;
    return;
  }
  if (down && !down_) pressed_this_frame_ = true;
  down_ = down;
  feed_(at, down);
}

}  // namespace app
