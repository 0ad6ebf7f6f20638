#pragma once
// The game's analytics vocabulary: one operation per thing the game reports.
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

  static void SetUserLevel(int level);
  static void SignInGet(int type, int amount);
  static void OpenMoreGame();
  static void OnVideoEvent(const std::string& value);
  static void VideoGetTip();
  static void VideoGetTicket();
  static void VideoHp();
  static void VideoGold();
  static void VideoSpeedUpAnalyze(const std::string& ID);
  static void PlayAdNameEvent(const std::string& ADname);
  static void OnInterAdEvent(const std::string& value);
  // An interstitial asked for at a named point.
  static void InterAd(const std::string& point);
  static void NotificationPlayEvent(const std::string& id);
  static void NetWorkError();
  static void SaveDataError(const std::string& fileName);
  static void ConnectError();
  static void ConnectOK();
  static void OnBegin(const std::string& missionId);
  static void onCompleted(const std::string& missionId);
  static void StartCloseCase(const std::string& ID);
  static void StartVerify(const std::string& GuessID);
  // The caller's dictionary unchanged; none sends nothing.
  static void VerifyError(const std::optional<AnalyticsParams>& dic);
  static void VideoGuessReason();

  // Hooks without an event.
  static void NamedEvent(const std::string& eventId);
  static void OnUse(const std::string& item, int itemNumber);
  static void OnPurchase(const std::string& item, int itemNumber, int priceInVirtualCurrency);
  static void SetPoint(const std::string& key);
};
