#pragma once
// A count of frames, as its own type so that a delay in frames is never
// mistaken for one in seconds: DelayStart(core::Frames(1), f) waits a frame,
// DelayStart(1, f) and DelayStart(1.0, f) wait a second.
namespace core {

struct Frames {
  constexpr explicit Frames(int n = 1) : count(n) {}
  int count;
};

}  // namespace core
