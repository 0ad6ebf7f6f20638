#pragma once
// Stand-in for the ad network's rewarded videos. A video is ready unless a
// test says otherwise; a shown video ends at once with the scripted outcome
// (the reward earned, or closed early), or stays on screen until the test
// finishes it. Main thread only.
#include <functional>

namespace platform {

enum class VideoOutcome { Rewarded, ClosedEarly };

class RewardedVideo {
 public:
  // Gets whether the reward was earned, once the video has closed.
  using Closed = std::function<void(bool rewarded)>;

  static RewardedVideo& Get();

  void SetReady(bool ready) { ready_ = ready; }
  bool IsReady() const { return ready_; }
  void SetOutcome(VideoOutcome outcome) { outcome_ = outcome; }
  // Held videos stay on screen until Finish.
  void SetHoldOpen(bool hold) { hold_ = hold; }

  // Plays a video; false (and `closed` is dropped) when none is ready or one
  // is already on screen.
  bool Show(Closed closed);
  bool IsPlaying() const { return static_cast<bool>(playing_); }
  // Ends the video on screen with the scripted outcome, or with `outcome`.
  void Finish();
  void Finish(VideoOutcome outcome);

  int ShownCount() const { return shown_; }
  // Ready, rewarding, not held, nothing shown.
  void Reset();

 private:
  bool ready_ = true;
  bool hold_ = false;
  VideoOutcome outcome_ = VideoOutcome::Rewarded;
  Closed playing_;
  int shown_ = 0;
};

}  // namespace platform
