#pragma once
// The start of the analytics back ends at SDK start-up: TalkingData (now,
// or once the player is authenticated), the switched-off adapters that only
// warn about accounts configured for them, and the crash reporter.
#include <functional>
#include <string>

#include "sdk/analytics_event.h"

class TalkingDataInit {
 public:
  // Starts TalkingData once, on the build's channel.
  static void Init();
  // Once per run (also when nothing starts): the app id of AnalyzeAsset, or
  // a warning when there is none.
  static void a(const std::string& channel);
  static void ResetForTests();

 private:
  static bool isInit;
  static bool isInita;
};

class AnalyzeInit {
 public:
  // Whether the player is already authenticated; the compliance flow
  // installs its answer (false until then).
  static std::function<bool()>& IsAuthenticated();
  // Called once by the SDK facade's start.
  static void Init();
};

// Umeng analytics: its build switch is off.
class UmengInit {
 public:
  static void Init();
};

// Tencent Beacon: its build switch is off; nothing sets m_isInit.
class BeaconAction {
 public:
  static void Init();
  static void Event(const std::string& actionId, const AnalyticsParams& parameters);
  static bool IsInit() { return m_isInit; }

 private:
  static inline bool m_isInit = false;
};

// GDT conversion tracking: switched off; the reports do nothing.
class GDTActionTrackAdapter {
 public:
  static void Init();
  static void initGDTAction(const std::string&, const std::string&, const std::string&, bool) {}
  static void registerEventByMethod(const std::string&) {}
  static void loginEventByMethod(const std::string&) {}
  static void reportBindSocialAccountEventByMethod(const std::string&) {}
  static void reportFinishQuestActionWithQuestID(const std::string&, const std::string&,
                                                 const std::string&, int, const std::string&) {}
  static void reportCreateRoleActionWithRole(const std::string&) {}
  static void reportUpgradeLevelActionWithLevel(int) {}
  static void reportViewContentActionWithContentType(const std::string&, const std::string&,
                                                     const std::string&) {}
  static void reportAddingToCartActionWithContentType(const std::string&, const std::string&,
                                                      const std::string&, int) {}
  static void reportCheckoutActionWithContentType(const std::string&, const std::string&,
                                                  const std::string&, int, bool, const std::string&,
                                                  const std::string&) {}
  static void reportPurchaseActionWithContentType(const std::string&, const std::string&,
                                                  const std::string&, int, const std::string&,
                                                  const std::string&, int) {}
  static void reportAddPaymentChannelActionWithChannel(const std::string&) {}
  static void reportRateActionWithRate(float) {}
  static void reportShareActionWithChannel(const std::string&) {}
};

// ByteDance conversion tracking: switched off; the reports do nothing.
class BDTrackAdapter {
 public:
  static void Init();
  static void InitBDTrack(const std::string&, const std::string&, bool) {}
  static void registerEvent(const std::string&) {}
  static void loginEventByMethod(const std::string&) {}
  static void updateLevelEventWithLevel(int) {}
  static void questEventWithQuestID(const std::string&, const std::string&, const std::string&, int,
                                    const std::string&) {}
  static void checkoutEvent(const std::string&, const std::string&, const std::string&, int, int) {}
  static void purchaseEvent(const std::string&, const std::string&, const std::string&, int,
                            const std::string&, int) {}
  static void EventV3(const std::string&, const AnalyticsParams&) {}
};
