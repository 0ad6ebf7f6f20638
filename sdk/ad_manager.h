#pragma once
// The game's entry to rewarded videos and interstitials. Its least form: the
// ad controller is made by Init over the ad network's stand-in; before that
// no video is ever ready and asking for one does nothing. The ad-closed hook
// is there for the sound manager to resume the music.
#include <functional>

class AdManager {
 public:
  // The network chosen by the ad layer.
  static constexpr int kAutoAdType = 0;

  // Run by the ad layer when an ad closes.
  static std::function<void()> OnAdClose;

  // Makes the ad controller; later calls do nothing.
  static void Init();
  static bool IsInit();

  // False while the ad controller does not exist.
  static bool IsRewardAdOk(int adtype = kAutoAdType);
  // Keeps `callback` as the reward step and plays a rewarded video; the step
  // gets true when the reward is earned. Nothing happens while there is no
  // controller or no video is ready.
  static void ShowRewardAdConfig(std::function<void(bool)> callback);
  // Plays a rewarded video with the reward step kept from before.
  static void ShowRewardAd2();
  // False while the ad controller does not exist.
  static bool IsInterAdOk(int adtype = kAutoAdType);
  // Shows an interstitial; `closeCallBack` runs when it closes, then the
  // ad-closed hook. Nothing happens while there is no controller or none is
  // ready.
  static void ShowInterstitialAd(std::function<void()> closeCallBack, int adtype = kAutoAdType);
  // Runs the ad-closed hook (guarded: a throwing hook is logged).
  static void NotifyAdClosed();

  // For tests: no controller, no reward step.
  static void ResetForTests();

 private:
  static void PlayVideo();
  static void OnVideoClosed(bool rewarded);
};
