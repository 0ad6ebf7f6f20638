#pragma once
// The game's analytics vocabulary: one operation per thing the game reports.
// The event names, parameter keys and values live here and nowhere else.
#include <functional>
#include <optional>
#include <string>

#include "sdk/analytics_event.h"

class GameAnalysis {
 public:
  // The once-flags live in the game's settings record; the state store
  // installs access to it (until then they are kept in memory).
  struct SettingFlags {
    std::function<bool(const std::string& key)> isSet;
    std::function<void(const std::string& key)> set;
  };
  static void SetSettingFlags(SettingFlags flags);

  // Each level once per save, with the mission milestones of some levels.
  static void SetUserLevel(int level);
  static void SignInGet(int type, int num);
  static void ClickMoreGame(int index);
  static void OpenMoreGame();
  static void OpenCaseBack(int mission);
  static void OnVideoEvent(const std::string& value);
  static void OnInterAdEvent(const std::string& value);
  static void InterAd(const std::string& point);
  static void PlayAdNameEvent(const std::string& ADname);
  static void NotificationPlayEvent(const std::string& ID);
  static void NetWorkError();
  static void SaveDataError(const std::string& fileName);
  static void ConnectError();
  static void ConnectOK();
  static void StartCloseCase(const std::string& ID);
  static void CloseCaseFilad(const std::string& FlowID);
  static void StartVerify(const std::string& GuessID);
  // The caller's parameters unchanged; nothing without them.
  static void VerifyError(const std::optional<AnalyticsParams>& dic);

  // Rewarded videos and why they were watched.
  static void VideoGetTip();
  static void VideoGetTicket();
  static void VideoHp();
  static void VideoGold();
  static void VideoSpeedUpAnalyze(const std::string& ID);
  static void VideoGo();
  static void VideoGuessReason();

  // Recorded in the settings, not sent.
  static void OnBegin(const std::string& missionId);
  static void onCompleted(const std::string& missionId);
  // Each point's interstitial once per save, when one is ready.
  static void ShowInterAd(const std::string& key);

  // Hooks the screens call that report nothing.
  static void Init();
  static void SetAccount();
  static void CheckGoldNum();
  static void NamedEvent(const std::string& eventId);
  static void Umeng_Event(const std::string& eventId);
  static void Umeng_EventWithLabel(const std::string& eventId, const std::string& label);
  static void Umeng_EventBuyGold(const std::string& buyID);
  static void Umeng_EventBuyTip(const std::string& buyID);
  static void Umeng_EventBuyTicket(const std::string& buyID);
  static void OnPurchase(const std::string& item, int itemNumber, double priceInVirtualCurrency);
  static void OnUse(const std::string& item, int itemNumber);
  static void SetPoint(const std::string& key);
};
