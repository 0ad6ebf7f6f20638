/*
 * Tracks whether the loading overlay is up, forwards changes to the overlay hook if one is set,
 * and sends error events to analytics.
 */
#include "services/cos_tips.h"

#include "sdk/analytics_ga.h"

void CosTips::ShowLoading(const std::string& msg, bool show) {
  // A false flag changes nothing; it does not hide an overlay already showing.
  if (!show) return;
  shown_ = true;
  ++shows_;
  if (overlay) overlay(true, msg);
}

void CosTips::HideLoading() {
  shown_ = false;
  if (overlay) overlay(false, "");
}

void CosAnalytics::CosExc(const std::string& key, const std::string& value) {
  AnalyticsGA::OnEvent("cos_exc", {{key, value}});
}
