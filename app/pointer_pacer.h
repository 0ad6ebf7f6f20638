#pragma once
// Window pointer events paced for the event system, which looks at the
// pointer once a frame: a press and its release within one frame would look
// like neither, so the release waits for the next frame.
#include <functional>

#include "engine/input.h"

namespace app {

class PointerPacer {
 public:
  using Feed = std::function<void(engine::Vector2f, bool down)>;
  explicit PointerPacer(Feed feed) : feed_(std::move(feed)) {}

  // At the start of each frame's events.
  void BeginFrame();
  // A press, release (down false) or move (down as it is).
  void Event(engine::Vector2f at, bool down);
  bool down() const { return down_; }

 private:
  Feed feed_;
  bool down_ = false;
  bool pressed_this_frame_ = false;
  bool release_pending_ = false;
  engine::Vector2f release_at_;
};

}  // namespace app
