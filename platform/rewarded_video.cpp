/*
 * Holds at most one open video as its stored callback: a non-empty `playing_` means one is on
 * screen, and finishing empties it before calling back.
 */
#include "platform/rewarded_video.h"

#include <utility>

namespace platform {

RewardedVideo& RewardedVideo::Get() {
  static RewardedVideo video;
  return video;
}

bool RewardedVideo::Show(Closed closed) {
  if (!ready_ || playing_) return false;
  ++shown_;
  // An empty callback becomes a no-op, since an empty `playing_` would read as no video.
  playing_ = closed ? std::move(closed) : Closed([](bool) {});
  if (!hold_) Finish();
  return true;
}

void RewardedVideo::Finish() {
  Finish(outcome_);
}

void RewardedVideo::Finish(VideoOutcome outcome) {
  if (!playing_) return;
  // Cleared first: the closing step may ask for the next video.
  Closed closed = std::move(playing_);
  playing_ = nullptr;
  closed(outcome == VideoOutcome::Rewarded);
}

void RewardedVideo::Reset() {
  ready_ = true;
  hold_ = false;
  outcome_ = VideoOutcome::Rewarded;
  playing_ = nullptr;
  shown_ = 0;
}

}  // namespace platform
