#pragma once
// Stand-in for the ad network's interstitials. One is ready unless a test
// says otherwise; a shown interstitial closes at once, or stays on screen
// until the test closes it. Main thread only.
#include <functional>

namespace platform {

class InterstitialAd {
 public:
  using Closed = std::function<void()>;

  static InterstitialAd& Get();

  void SetReady(bool ready) { ready_ = ready; }
  bool IsReady() const { return ready_; }
  // Held interstitials stay on screen until Finish.
  void SetHoldOpen(bool hold) { hold_ = hold; }

  // Shows one; false (and `closed` is dropped) when none is ready or one is
  // already on screen.
  bool Show(Closed closed);
  bool IsShowing() const { return static_cast<bool>(showing_); }
  // Closes the one on screen.
  void Finish();

  int ShownCount() const { return shown_; }
  // Ready, not held, nothing shown.
  void Reset();

 private:
  bool ready_ = true;
  bool hold_ = false;
  Closed showing_;
  int shown_ = 0;
};

}  // namespace platform
