#pragma once
// The game's entry to rewarded videos and interstitials. Its least form:
// no ad controller exists yet, so no video is ever ready; the ad-closed hook
// is there for the sound manager to resume the music.
#include <functional>

class AdManager {
 public:
  // Run by the ad layer when an ad closes.
  static std::function<void()> OnAdClose;

  // False while the ad controller does not exist.
  static bool IsRewardAdOk(int adtype = 0);
  // Plays a rewarded video; `callback` gets true when the reward is earned.
  // Nothing happens while there is no controller.
  static void ShowRewardAdConfig(std::function<void(bool)> callback);
  // Runs the ad-closed hook (guarded: a throwing hook is logged).
  static void NotifyAdClosed();
};
