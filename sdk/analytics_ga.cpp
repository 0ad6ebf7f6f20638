/*
 * Sends events to TalkingData and, through the OnEvent overloads, to the registered back ends in
 * order of registration. The fixed reports on level, skips, tips and ads call TalkingDataGA
 * directly, so registered back ends do not receive them, while ChapterCompleted takes the common
 * route. SetLevel also remembers its last level in PlayerPrefs.
 */
#include "sdk/analytics_ga.h"

#include "engine/debug.h"
#include "engine/player_prefs.h"
#include "sdk/talking_data_ga.h"

std::vector<std::shared_ptr<IAnalytics>> AnalyticsGA::regList;

void AnalyticsGA::RegisterAnalytics(std::shared_ptr<IAnalytics> analytics) {
  // Dropping null here lets the loops call every entry without a check.
  if (analytics) regList.push_back(std::move(analytics));
}

void AnalyticsGA::OnEvent(const std::string& actionId, const AnalyticsParams& parameters) {
  TalkingDataGA::OnEvent(actionId, parameters);
  for (auto& a : regList) a->OnEvent(actionId, parameters);
}

void AnalyticsGA::OnEvent(const std::string& eventId) {
  OnEvent(eventId, AnalyticsParams{{"触发条件", std::string("1")}});
  // Back ends get both forms: the parameter list through the call above, then the bare id.
  for (auto& a : regList) a->OnEvent(eventId);
}

void AnalyticsGA::OnEvent(const std::string& eventId, const std::string& value) {
  OnEvent(eventId, AnalyticsParams{{"触发条件", value}});
  for (auto& a : regList) a->OnEvent(eventId, value);
}

void AnalyticsGA::Event(const std::string& eventId, const std::string& value) {
  OnEvent(eventId, value);
}

void AnalyticsGA::OnEvent(const std::string& eventId, const std::string& parameterKey,
                          const AnalyticsValue& parameterVal) {
  OnEvent(eventId, AnalyticsParams{{parameterKey, parameterVal}});
}

void AnalyticsGA::SetLevel(int level) {
  // With 5 stored, levels up to and including 5 stop here and 6 is sent. The default of 0 means
  // level 0 is not reported on a new device.
  if (engine::PlayerPrefs::GetInt("talkingdatalevel", 0) >= level) {
    engine::Debug::Log("当前统计等级小于旧等级,放弃上报");
    return;
  }
  TalkingDataGA::OnEvent("等级", {{"Level", int64_t{level}}});
  engine::PlayerPrefs::SetInt("talkingdatalevel", level);
}

void AnalyticsGA::SkipGame(const std::string& eventID) {
  if (!eventID.empty()) TalkingDataGA::OnEvent("看广告", {{"跳过小游戏", eventID}});
}

void AnalyticsGA::BuyTip(const std::string& eventID) {
  if (!eventID.empty()) TalkingDataGA::OnEvent("看广告", {{"购买提示", eventID}});
}

void AnalyticsGA::ChapterCompleted(const std::string& chapterID) {
  // Chapter "3" becomes the event "Chapter3_Completed", so the chapter is part of the event id and
  // not a parameter.
  if (!chapterID.empty()) OnEvent("Chapter" + chapterID + "_Completed");
}

void AnalyticsGA::OnEventReward(const std::string& parameter) {
  if (!parameter.empty()) TalkingDataGA::OnEvent("广告统计", {{"激励广告", parameter}});
}

void AnalyticsGA::OnWatchIntAds() {
  TalkingDataGA::OnEvent("onWatchIntAds", {{"插页广告", int64_t{1}}});
}

void AnalyticsGA::OnStartWatchRewardAds(const std::string& parameterKey,
                                        const AnalyticsValue& paramVal) {
  TalkingDataGA::OnEvent("onStartWatchRewardAds", {{parameterKey, paramVal}});
}

void AnalyticsGA::OnWatchRewardAds(const std::string& parameterKey,
                                   const AnalyticsValue& paramVal) {
  TalkingDataGA::OnEvent("onWatchRewardAds", {{parameterKey, paramVal}});
}

void AnalyticsGA::ResetForTests() {
  // The level in PlayerPrefs stays, so a test of SetLevel has to clear that itself.
  regList.clear();
}
