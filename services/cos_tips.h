#pragma once
// The cloud save service's loading overlay and its analytics report.
#include <functional>
#include <string>

#include "core/singletons/singleton.h"

class CosTips : public Zelkor::Core::Singleton<CosTips> {
  friend class Zelkor::Core::SingletonCreator;

 public:
  void ShowLoading(const std::string& msg, bool show);
  void HideLoading();
  bool IsShown() const { return shown_; }
  int ShowCount() const { return shows_; }

  // The SDK pop-up overlay's loading screen, which draws what this says; the
  // boot fills it (tests record it).
  std::function<void(bool shown, const std::string& msg)> overlay;

 private:
  CosTips() = default;
  bool shown_ = false;
  int shows_ = 0;
};

class CosAnalytics {
 public:
  // The event "cos_exc" with the one parameter key = value.
  static void CosExc(const std::string& key, const std::string& value);
};
