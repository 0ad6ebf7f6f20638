#pragma once
// The analytics facade every event of the game and the SDK goes through: to
// TalkingData, then to each extra back end registered here.
#include <memory>
#include <string>
#include <vector>

#include "sdk/analytics_event.h"

// An extra analytics back end.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void Init() = 0;
  virtual void OnEvent(const std::string& actionId) = 0;
  virtual void OnEvent(const std::string& actionId, const std::string& value) = 0;
  virtual void OnEvent(const std::string& actionId, const AnalyticsParams& parameters) = 0;
};

class AnalyticsGA {
 public:
  static void RegisterAnalytics(std::shared_ptr<IAnalytics> analytics);

  static void OnEvent(const std::string& actionId, const AnalyticsParams& parameters);
  // {"触发条件": "1"}.
  static void OnEvent(const std::string& eventId);
  // {"触发条件": value}.
  static void OnEvent(const std::string& eventId, const std::string& value);
  static void Event(const std::string& eventId, const std::string& value);
  static void OnEvent(const std::string& eventId, const std::string& parameterKey,
                      const AnalyticsValue& parameterVal);

  // Reports a level above the last one this device reported.
  static void SetLevel(int level);
  static void SkipGame(const std::string& eventID);
  static void BuyTip(const std::string& eventID);
  static void ChapterCompleted(const std::string& chapterID);
  static void OnEventReward(const std::string& parameter);
  static void OnWatchIntAds();
  static void OnStartWatchRewardAds(const std::string& parameterKey,
                                    const AnalyticsValue& paramVal);
  static void OnWatchRewardAds(const std::string& parameterKey, const AnalyticsValue& paramVal);

  // For tests: no extra back ends.
  static void ResetForTests();

 private:
  static std::vector<std::shared_ptr<IAnalytics>> regList;
};
