/*
 * Checks which events the game's reporting functions put into the TalkingData event cache, with
 * their exact names and parameters, and which are held back because they were sent before. What
 * was already sent is remembered as named flags, reached through two hooks that the fixtures point
 * at a set of their own, so a test starts with no flags and can inspect them. A second fixture,
 * built on the ad tests, covers interstitials tied to named points, which use the same flags.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <utility>

#include "ad_fixture.h"
#include "engine/player_prefs.h"
#include "sdk/game_analysis.h"
#include "sdk/talking_data_ga.h"
#include "support/runtime_fixture.h"

namespace {

class Analytics : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    TalkingDataGA::Reset();
    // The first hook asks whether a flag is set and the second sets it; the order in the braces
    // matters.
    GameAnalysis::SetSettingFlags({[this](const std::string& k) { return flags_.count(k) > 0; },
                                   [this](const std::string& k) { flags_.insert(k); }});
  }
  void TearDown() override {
    // The hooks capture the fixture, so harmless ones take their place before it is destroyed;
    // otherwise a later call would reach a set that no longer exists.
    GameAnalysis::SetSettingFlags(
        {[](const std::string&) { return false; }, [](const std::string&) {}});
    TalkingDataGA::Reset();
    RuntimeTest::TearDown();
  }
  // Counts by event id alone and ignores the parameters.
  int Events(const std::string& id) {
    int n = 0;
    for (auto& e : TalkingDataGA::eventCache)
      if (e.eventID == id) ++n;
    return n;
  }
  std::set<std::string> flags_;
};

// The first call sends both level events, sets UserLevel7 and begins mission 1002, which belongs
// to level 7. The second call finds the flag set and adds no event or log line.
TEST_F(Analytics, UserLevelIsReportedOncePerLevelWithItsMilestone) {
  GameAnalysis::SetUserLevel(7);
  GameAnalysis::SetUserLevel(7);
  EXPECT_EQ(Events("玩家当前等级"), 1);
  EXPECT_EQ(Events("等级"), 1);
  EXPECT_TRUE(flags_.count("UserLevel7"));
  EXPECT_TRUE(flags_.count("UserBegin1002"));
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "玩家当前等级:UserLevel7"), 1);
  EXPECT_EQ(CountLogs("开始任务:1002"), 1);
}

TEST_F(Analytics, LowerLevelThanTheDevicesBestSkipsTheLevelEventOnly) {
  // The stored best of 9 is above the reported 5, so only the current-level event goes out,
  // carrying 5 as its parameter.
  engine::PlayerPrefs::SetInt("talkingdatalevel", 9);
  GameAnalysis::SetUserLevel(5);
  EXPECT_EQ(Events("玩家当前等级"), 1);
  EXPECT_EQ(Events("等级"), 0);
  ASSERT_EQ(TalkingDataGA::eventCache.size(), 1u);
  EXPECT_EQ(std::get<int64_t>(TalkingDataGA::eventCache[0].parameters[0].second), 5);
}

TEST_F(Analytics, BeginOfAMissionIsRecordedOnce) {
  // Reaching level 2 already begins mission 1001, so the explicit call after it finds the mission
  // begun and logs that.
  GameAnalysis::SetUserLevel(2);
  GameAnalysis::OnBegin("1001");
  EXPECT_EQ(CountLogs("开始任务已经开始过了:1001"), 1);
}

struct EventCase {
  std::function<void()> raise;
  const char* id;
  const char* key;
  // A variant, whose comparison includes the held type; this is why the rows spell out int64_t and
  // std::string.
  AnalyticsValue value;
};

TEST_F(Analytics, EventsCarryTheirFixedNamesAndParameters) {
  const EventCase cases[] = {
      {[] { GameAnalysis::SaveDataError(""); }, "存档异常", "触发方式", std::string("保存存档")},
      {[] { GameAnalysis::SaveDataError("Setting"); }, "存档异常", "触发方式",
       std::string("保存存档_Setting")},
      {[] { GameAnalysis::ConnectOK(); }, "获取服务器时间正常", "获取服务器时间正常", int64_t{1}},
      {[] { GameAnalysis::ConnectError(); }, "连接服务器失败", "连接服务器失败", int64_t{1}},
      {[] { GameAnalysis::NetWorkError(); }, "网络异常", "网络异常", int64_t{1}},
      {[] { GameAnalysis::VideoHp(); }, "看广告得奖励", "触发方式", std::string("获得免费体力")},
      {[] { GameAnalysis::VideoGold(); }, "看广告得奖励", "触发方式", std::string("获得免费金币")},
      {[] { GameAnalysis::VideoGetTip(); }, "看广告得奖励", "触发方式",
       std::string("获得免费提示")},
      {[] { GameAnalysis::VideoGetTicket(); }, "看广告得奖励", "触发方式",
       std::string("获得免费门票")},
      {[] { GameAnalysis::SignInGet(1, 50); }, "第二天签到获得金币", "第二天签到获得金币",
       int64_t{1}},
      {[] { GameAnalysis::PlayAdNameEvent("TopOn"); }, "广告播放平台", "触发方式",
       std::string("TopOn")},
      {[] { GameAnalysis::NotificationPlayEvent("3"); }, "APP通知相关", "触发方式",
       std::string("3")},
      {[] { GameAnalysis::OpenMoreGame(); }, "打开了更多游戏", "打开了更多游戏", int64_t{1}},
      {[] { GameAnalysis::SignInGet(0, 1); }, "第一天签到获得提示", "第一天签到获得提示",
       int64_t{1}},
      {[] { GameAnalysis::SignInGet(2, 9); }, "第三天签到获得体力", "第三天签到获得体力",
       int64_t{1}},
      {[] { GameAnalysis::ClickMoreGame(2); }, "点击更多游戏去了下载页", "下载页2", int64_t{1}},
      {[] { GameAnalysis::OnInterAdEvent("x"); }, "插页广告", "触发方式", std::string("x")},
      {[] { GameAnalysis::InterAd("hub"); }, "插页广告", "触发方式", std::string("插页点位_hub")},
      {[] { GameAnalysis::StartCloseCase("1003"); }, "开始结案", "开始结案关卡ID",
       std::string("1003")},
      {[] { GameAnalysis::CloseCaseFilad("F12"); }, "结案失败", "结案流程FlowID",
       std::string("F12")},
      {[] { GameAnalysis::StartVerify("G101"); }, "开始验证猜想", "猜想ID", std::string("G101")},
      {[] { GameAnalysis::VideoSpeedUpAnalyze("1217"); }, "看广告得奖励", "触发方式",
       std::string("分析加速")},
      {[] { GameAnalysis::VideoGo(); }, "看广告得奖励", "触发方式", std::string("结案复活")},
      {[] { GameAnalysis::VideoGuessReason(); }, "看广告得奖励", "触发方式",
       std::string("获得正确的猜想线索")},
  };
  for (auto& c : cases) {
    // Emptied for each row, so that exactly one event is expected and index 0 belongs to this row.
    TalkingDataGA::eventCache.clear();
    c.raise();
    ASSERT_EQ(TalkingDataGA::eventCache.size(), 1u) << c.id;
    auto& e = TalkingDataGA::eventCache[0];
    EXPECT_EQ(e.eventID, c.id);
    ASSERT_EQ(e.parameters.size(), 1u);
    EXPECT_EQ(e.parameters[0].first, c.key);
    EXPECT_EQ(e.parameters[0].second, c.value) << c.id;
  }
  // The last row's event is still cached. None of the calls below may add one: sign-in index 3
  // lies past the three days 0 to 2 in the table, and VerifyError gets no parameters.
  TalkingDataGA::eventCache.clear();
  GameAnalysis::SignInGet(3, 5);
  GameAnalysis::SetPoint("ClueID_1");
  GameAnalysis::OnUse("tip", 1);
  GameAnalysis::NamedEvent("Get_tips");
  GameAnalysis::OnPurchase("tip", 1, 30);
  GameAnalysis::Umeng_EventWithLabel("a", "b");
  GameAnalysis::onCompleted("1004");
  GameAnalysis::VerifyError(std::nullopt);
  EXPECT_TRUE(TalkingDataGA::eventCache.empty());
}

// The order of the two events is part of the check. The chapter number goes into the parameter's
// key, so 3 gives "回顾第3章", while the value is simply 1.
TEST_F(Analytics, CaseReplaySendsItsChapterThenTheVideoReason) {
  GameAnalysis::OpenCaseBack(3);
  ASSERT_EQ(TalkingDataGA::eventCache.size(), 2u);
  EXPECT_EQ(TalkingDataGA::eventCache[0].eventID, "回顾章节");
  EXPECT_EQ(TalkingDataGA::eventCache[0].parameters, (AnalyticsParams{{"回顾第3章", int64_t{1}}}));
  EXPECT_EQ(TalkingDataGA::eventCache[1].eventID, "看广告得奖励");
  EXPECT_EQ(TalkingDataGA::eventCache[1].parameters,
            (AnalyticsParams{{"触发方式", std::string("回顾章节")}}));
}

// The comparison covers names, values, their types and their order, so a rebuilt or converted list
// would fail.
TEST_F(Analytics, AFailedVerificationSendsTheCallersParametersUnchanged) {
  const AnalyticsParams dic{
      {"GuessID", std::string("G1")}, {"Reason", std::string("R7")}, {"n", int64_t{1}}};
  GameAnalysis::VerifyError(dic);
  ASSERT_EQ(TalkingDataGA::eventCache.size(), 1u);
  EXPECT_EQ(TalkingDataGA::eventCache[0].eventID, "猜想验证错误");
  EXPECT_EQ(TalkingDataGA::eventCache[0].parameters, dic);
}

TEST_F(Analytics, LevelMilestonesBeginTheirMissionOnce) {
  const std::pair<int, const char*> begins[] = {
      {2, "UserBegin1001"}, {7, "UserBegin1002"}, {12, "UserBegin1003"}};
  for (int level = 1; level <= 25; ++level) GameAnalysis::SetUserLevel(level);
  std::set<std::string> begun;
  for (auto& f : flags_)
    if (f.rfind("UserBegin", 0) == 0) begun.insert(f);
  std::set<std::string> expected;
  for (auto& [level, flag] : begins) expected.insert(flag);
  EXPECT_EQ(begun, expected);
  // Each level from 1 to 25 is new and higher than the one before, so both events are sent every
  // time.
  EXPECT_EQ(Events("玩家当前等级"), 25);
  EXPECT_EQ(Events("等级"), 25);
}

// A point's interstitial: shown when one is ready, then never again for this
// save; a point whose ad was not ready keeps its chance.
class InterAdPoints : public sdk_test::AdTest {
 protected:
  void SetUp() override {
    AdTest::SetUp();
    GameAnalysis::SetSettingFlags({[this](const std::string& k) { return flags_.count(k) > 0; },
                                   [this](const std::string& k) { flags_.insert(k); }});
  }
  void TearDown() override {
    GameAnalysis::SetSettingFlags(
        {[](const std::string&) { return false; }, [](const std::string&) {}});
    AdTest::TearDown();
  }
  int Shown() { return sdk().ShownCount(platform::AdKind::Interstitial); }
  std::set<std::string> flags_;
};

TEST_F(InterAdPoints, APointShowsOnlyWhenReadyAndThenOncePerSave) {
  GameAnalysis::ShowInterAd("P1");  // the ads have not started
  // A point with no ad leaves its flag unset, which is what lets the same P1 show after StartAds.
  EXPECT_EQ(Shown(), 0);
  EXPECT_FALSE(flags_.count("InterAd_P1"));

  StartAds();
  GameAnalysis::ShowInterAd("P1");
  EXPECT_EQ(Shown(), 1);
  EXPECT_TRUE(flags_.count("InterAd_P1"));

  // Time passes until an interstitial is ready again. With that asserted, the unchanged count for
  // P1 can only come from its flag, and P2 then shows at once.
  Seconds(7);
  ASSERT_TRUE(AdManager::IsInterAdOk());
  GameAnalysis::ShowInterAd("P1");
  EXPECT_EQ(Shown(), 1) << "the point was already seen";
  GameAnalysis::ShowInterAd("P2");
  EXPECT_EQ(Shown(), 2);
}

}  // namespace
