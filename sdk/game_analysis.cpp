#include "sdk/game_analysis.h"

#include <set>

#include "engine/debug.h"
#include "sdk/analytics_ga.h"

namespace {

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
void CountEvent(const std::string& id) {
  Event(id, {{id, int64_t{1}}});
}

}  // namespace

void GameAnalysis::SetSettingFlags(SettingFlags flags) {
  Flags() = std::move(flags);
}

void GameAnalysis::SetUserLevel(int level) {
  const std::string key = "UserLevel" + std::to_string(level);
  if (Flags().isSet(key)) return;
  AnalyticsGA::SetLevel(level);
  Event("玩家当前等级", {{"Level", int64_t{level}}});
  Flags().set(key);
  engine::Debug::LogWarning("玩家当前等级:" + key);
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
      if (level >= 18 && level <= 24) onCompleted(std::to_string(1004 + level - 18));
      break;
  }
}

void GameAnalysis::SignInGet(int type, int /*amount*/) {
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

void GameAnalysis::OpenMoreGame() {
  CountEvent("打开了更多游戏");
}
void GameAnalysis::OnVideoEvent(const std::string& value) {
  Event("看广告得奖励", {{"触发方式", value}});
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
// The clue is not sent.
void GameAnalysis::VideoSpeedUpAnalyze(const std::string&) {
  OnVideoEvent("分析加速");
}
void GameAnalysis::PlayAdNameEvent(const std::string& ADname) {
  Event("广告播放平台", {{"触发方式", ADname}});
}
void GameAnalysis::OnInterAdEvent(const std::string& value) {
  Event("插页广告", {{"触发方式", value}});
}
void GameAnalysis::InterAd(const std::string& point) {
  OnInterAdEvent("插页点位_" + point);
}
void GameAnalysis::NotificationPlayEvent(const std::string& id) {
  Event("APP通知相关", {{"触发方式", id}});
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
void GameAnalysis::StartVerify(const std::string& GuessID) {
  Event("开始验证猜想", {{"猜想ID", GuessID}});
}
void GameAnalysis::VerifyError(const std::optional<AnalyticsParams>& dic) {
  if (dic) Event("猜想验证错误", *dic);
}
void GameAnalysis::VideoGuessReason() {
  OnVideoEvent("获得正确的猜想线索");
}

void GameAnalysis::OnBegin(const std::string& missionId) {
  const std::string key = "UserBegin" + missionId;
  if (Flags().isSet(key)) {
    engine::Debug::Log("开始任务已经开始过了:" + missionId);
    return;
  }
  Flags().set(key);
  engine::Debug::Log("开始任务:" + missionId);
}

// Mission completion is named but sent to no analytics service.
void GameAnalysis::onCompleted(const std::string& /*missionId*/) {}

void GameAnalysis::NamedEvent(const std::string& /*eventId*/) {}
void GameAnalysis::OnUse(const std::string& /*item*/, int /*itemNumber*/) {}
void GameAnalysis::OnPurchase(const std::string& /*item*/, int /*itemNumber*/,
                              int /*priceInVirtualCurrency*/) {}
void GameAnalysis::SetPoint(const std::string& /*key*/) {}
