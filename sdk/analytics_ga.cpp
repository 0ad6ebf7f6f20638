#include "sdk/analytics_ga.h"

#include "engine/debug.h"
#include "engine/player_prefs.h"
#include "sdk/talking_data_ga.h"

void AnalyticsGA::OnEvent(const std::string& eventId, const AnalyticsParams& parameters) {
  TalkingDataGA::OnEvent(eventId, parameters);
}

void AnalyticsGA::SetLevel(int level) {
  if (engine::PlayerPrefs::GetInt("talkingdatalevel", 0) >= level) {
    engine::Debug::Log("当前统计等级小于旧等级,放弃上报");
    return;
  }
  TalkingDataGA::OnEvent("等级", {{"Level", int64_t{level}}});
  engine::PlayerPrefs::SetInt("talkingdatalevel", level);
}
