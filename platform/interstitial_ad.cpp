#include "platform/interstitial_ad.h"

#include <utility>

namespace platform {

InterstitialAd& InterstitialAd::Get() {
  static InterstitialAd ad;
  return ad;
}

bool InterstitialAd::Show(Closed closed) {
  if (!ready_ || showing_) return false;
  ++shown_;
  showing_ = closed ? std::move(closed) : Closed([] {});
  if (!hold_) Finish();
  return true;
}

void InterstitialAd::Finish() {
  if (!showing_) return;
  // Cleared first: the closing step may ask for the next one.
  Closed closed = std::move(showing_);
  showing_ = nullptr;
  closed();
}

void InterstitialAd::Reset() {
  ready_ = true;
  hold_ = false;
  showing_ = nullptr;
  shown_ = 0;
}

}  // namespace platform
