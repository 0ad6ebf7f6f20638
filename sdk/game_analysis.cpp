/*
 * Turns things that happen in the game into analytics events: an operation picks an event name and
 * usually one parameter, and Event passes them to AnalyticsGA. Reports meant to happen once
 * (levels, mission starts, interstitial points) test a text key through Flags() and set it when
 * done. SetUserLevel also drives the mission milestones through OnBegin and onCompleted. The
 * rewarded-video operations share one event name through OnVideoEvent and differ only in its
 * value.
 */
#include "sdk/game_analysis.h"

#include <set>

#include "engine/debug.h"
#include "sdk/ad_manager.h"
#include "sdk/analytics_ga.h"

namespace {

// The statics are built on first use, so the flags work before SetSettingFlags has run. The
// default pair keeps its keys in a set that lasts as long as the process, so until the pair is
// replaced "once" means once per run.
GameAnalysis::SettingFlags& Flags() {
  static std::set<std::string> memory;
  static GameAnalysis::SettingFlags flags{
      [](const std::string& key) { return memory.count(key) > 0; },
      [](const std::string& key) { memory.insert(key); }};
  return flags;
}

void Event(const std::string& id, AnalyticsParams params) {
  AnalyticsGA::OnEvent(id, params);
}
// The id serves as event name and as the only parameter key, with the value 1.
void CountEvent(const std::string& id) {
  Event(id, {{id, int64_t{1}}});
}

}  // namespace

// Replaces both functions together. Keys already set in the previous store are not carried over,
// and both members must hold a function, because calling an empty std::function throws.
void GameAnalysis::SetSettingFlags(SettingFlags flags) {
  Flags() = std::move(flags);
}

void GameAnalysis::SetUserLevel(int level) {
  const std::string key = "UserLevel" + std::to_string(level);
  // The key for level 7 is "UserLevel7". A repeated level leaves here, so its milestone below is
  // not run again either.
  if (Flags().isSet(key)) return;
  AnalyticsGA::SetLevel(level);
  Event("玩家当前等级", {{"Level", int64_t{level}}});
  Flags().set(key);
  engine::Debug::LogWarning("玩家当前等级:" + key);
  // Mission 1001 runs from level 2 to 6, 1002 from 7 to 11 and 1003 from 12 to 17. Only the level
  // passed in is looked at, not the levels between two calls.
  switch (level) {
    case 2:
      OnBegin("1001");
      break;
    case 6:
      onCompleted("1001");
      break;
    case 7:
      OnBegin("1002");
      break;
    case 11:
      onCompleted("1002");
      break;
    case 12:
      OnBegin("1003");
      break;
    case 17:
      onCompleted("1003");
      break;
    default:
      // Each level from 18 to 24 completes a mission of its own, without an OnBegin: 18 gives 1004
      // + 18 - 18 = 1004, and 24 gives 1010.
      if (level >= 18 && level <= 24) onCompleted(std::to_string(1004 + level - 18));
      break;
  }
}

// The type counts days from 0, so 0 is the first day's reward. Other values send nothing.
void GameAnalysis::SignInGet(int type, int /*num*/) {
  switch (type) {
    case 0:
      CountEvent("第一天签到获得提示");
      break;
    case 1:
      CountEvent("第二天签到获得金币");
      break;
    case 2:
      CountEvent("第三天签到获得体力");
      break;
    default:
      break;
  }
}

void GameAnalysis::ClickMoreGame(int index) {
  Event("点击更多游戏去了下载页", {{"下载页" + std::to_string(index), int64_t{1}}});
}
void GameAnalysis::OpenMoreGame() {
  CountEvent("打开了更多游戏");
}
// Sends two events: the chapter looked back at, then the same action as a reason for watching a
// rewarded video.
void GameAnalysis::OpenCaseBack(int mission) {
  Event("回顾章节", {{"回顾第" + std::to_string(mission) + "章", int64_t{1}}});
  OnVideoEvent("回顾章节");
}
void GameAnalysis::OnVideoEvent(const std::string& value) {
  Event("看广告得奖励", {{"触发方式", value}});
}
void GameAnalysis::OnInterAdEvent(const std::string& value) {
  Event("插页广告", {{"触发方式", value}});
}
void GameAnalysis::InterAd(const std::string& point) {
  OnInterAdEvent("插页点位_" + point);
}
void GameAnalysis::PlayAdNameEvent(const std::string& ADname) {
  Event("广告播放平台", {{"触发方式", ADname}});
}
void GameAnalysis::NotificationPlayEvent(const std::string& ID) {
  Event("APP通知相关", {{"触发方式", ID}});
}
void GameAnalysis::NetWorkError() {
  CountEvent("网络异常");
}
void GameAnalysis::SaveDataError(const std::string& fileName) {
  Event("存档异常",
        {{"触发方式", fileName.empty() ? std::string("保存存档") : "保存存档_" + fileName}});
}
void GameAnalysis::ConnectError() {
  CountEvent("连接服务器失败");
}
void GameAnalysis::ConnectOK() {
  CountEvent("获取服务器时间正常");
}
void GameAnalysis::StartCloseCase(const std::string& ID) {
  Event("开始结案", {{"开始结案关卡ID", ID}});
}
void GameAnalysis::CloseCaseFilad(const std::string& FlowID) {
  Event("结案失败", {{"结案流程FlowID", FlowID}});
}
void GameAnalysis::StartVerify(const std::string& GuessID) {
  Event("开始验证猜想", {{"猜想ID", GuessID}});
}
void GameAnalysis::VerifyError(const std::optional<AnalyticsParams>& dic) {
  if (dic) Event("猜想验证错误", *dic);
}

void GameAnalysis::VideoGetTip() {
  OnVideoEvent("获得免费提示");
}
void GameAnalysis::VideoGetTicket() {
  OnVideoEvent("获得免费门票");
}
void GameAnalysis::VideoHp() {
  OnVideoEvent("获得免费体力");
}
void GameAnalysis::VideoGold() {
  OnVideoEvent("获得免费金币");
}
void GameAnalysis::VideoSpeedUpAnalyze(const std::string& /*ID*/) {
  OnVideoEvent("分析加速");
}
void GameAnalysis::VideoGo() {
  OnVideoEvent("结案复活");
}
void GameAnalysis::VideoGuessReason() {
  OnVideoEvent("获得正确的猜想线索");
}

// The flag, such as "UserBegin1001", is shared by direct calls and the level milestones, so
// whichever comes first records the start.
void GameAnalysis::OnBegin(const std::string& missionId) {
  const std::string key = "UserBegin" + missionId;
  if (Flags().isSet(key)) {
    engine::Debug::Log("开始任务已经开始过了:" + missionId);
    return;
  }
  Flags().set(key);
  engine::Debug::Log("开始任务:" + missionId);
}

void GameAnalysis::ShowInterAd(const std::string& key) {
  const std::string flag = "InterAd_" + key;
  if (Flags().isSet(flag)) {
    engine::Debug::Log("==插页已经观看过了: " + key);
    return;
  }
  if (!AdManager::IsInterAdOk(AdManager::kAutoAdType)) {
    engine::Debug::Log("==插页未准备好: " + key);
    return;
  }
  engine::Debug::Log("==显示插页广告");
  AdManager::ShowInterstitialAd(AdManager::kAutoAdType);
  // Set only after the show call. An ad that was not ready returned earlier with the flag unset,
  // so the same point can try again later.
  Flags().set(flag);
}

// Mission completion is named but sent to no analytics service.
void GameAnalysis::onCompleted(const std::string& /*missionId*/) {}

void GameAnalysis::Init() {}
void GameAnalysis::SetAccount() {}
void GameAnalysis::CheckGoldNum() {}
void GameAnalysis::NamedEvent(const std::string& /*eventId*/) {}
void GameAnalysis::Umeng_Event(const std::string& /*eventId*/) {}
void GameAnalysis::Umeng_EventWithLabel(const std::string& /*eventId*/,
                                        const std::string& /*label*/) {}
void GameAnalysis::Umeng_EventBuyGold(const std::string& /*buyID*/) {}
void GameAnalysis::Umeng_EventBuyTip(const std::string& /*buyID*/) {}
void GameAnalysis::Umeng_EventBuyTicket(const std::string& /*buyID*/) {}
void GameAnalysis::OnPurchase(const std::string& /*item*/, int /*itemNumber*/,
                              double /*priceInVirtualCurrency*/) {}
void GameAnalysis::OnUse(const std::string& /*item*/, int /*itemNumber*/) {}
void GameAnalysis::SetPoint(const std::string& /*key*/) {}
