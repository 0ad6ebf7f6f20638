/*
 * Runs the TalkingData back end and the AnalyticsGA facade against a scripted Java layer and
 * checks which calls reach it. An event raised before the start reply waits in the static
 * eventCache; onInitSuc replays that queue in order, and later events go straight to Java. Tests
 * about queueing or about the facade never send the reply, so they can read the events from
 * eventCache; tests about sending call Init, then onInitSuc, and read the recorded Java calls.
 * Init has to come before the reply, because it makes the Java object that the events are sent
 * through.
 */
#include <gtest/gtest.h>

#include "engine/player_prefs.h"
#include "sdk/analytics_ga.h"
#include "sdk/talking_data_ga.h"
#include "sdk_fixture.h"

namespace {

using platform::JavaBoxed;
using platform::JavaHashMap;
using Z_SDK::ChannelID;

// Adds nothing to the shared fixture. It gives these tests their own suite name and a base for the
// parameterised suite below.
class TalkingData : public sdk_test::SdkTest {};

TEST_F(TalkingData, EventsBeforeTheStartReplyAreSentInOrderAfterItAndBeforeLaterOnes) {
  OnAndroid();
  TalkingDataGA::Init("app-1", "Other");
  AnalyticsGA::OnEvent("a", AnalyticsParams{{"k", std::string("1")}});
  AnalyticsGA::OnEvent("b", AnalyticsParams{{"k", std::string("2")}});
  AnalyticsGA::OnEvent("c", AnalyticsParams{{"k", std::string("3")}});
  // Init alone does not open the way to Java: the three events wait until the reply comes.
  EXPECT_TRUE(SentEvents().empty());
  TalkingDataGA::onInitSuc();
  AnalyticsGA::OnEvent("d", AnalyticsParams{{"k", std::string("4")}});
  // The first three ids come from the queue and "d" is sent directly, so this order also shows
  // that the replay is finished before onInitSuc returns.
  EXPECT_EQ(SentIds(), (std::vector<std::string>{"a", "b", "c", "d"}));
  // The replay empties the queue: a second reply sends nothing twice.
  EXPECT_TRUE(TalkingDataGA::eventCache.empty());
  TalkingDataGA::onInitSuc();
  EXPECT_EQ(SentEvents().size(), 4u);
}

TEST_F(TalkingData, TheQueueKeepsTheNewestFiveHundredEvents) {
  // Events e0 to e501 go in and nothing drains the queue. With room for 500, the two oldest fall
  // out, which leaves e2 at the front and e501 at the back.
  for (int i = 0; i < 502; ++i)
    TalkingDataGA::OnEvent("e" + std::to_string(i), {{"n", int64_t{i}}});
  ASSERT_EQ(TalkingDataGA::eventCache.size(), TalkingDataGA::kMaxCachedEvents);
  EXPECT_EQ(TalkingDataGA::eventCache.front().eventID, "e2");
  EXPECT_EQ(TalkingDataGA::eventCache.back().eventID, "e501");
  // Each drop writes its own warning with the id of the lost event, so a full queue does not lose
  // events silently.
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "dropped the oldest waiting event e0"), 1);
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "dropped the oldest waiting event e1"), 1);
}

TEST_F(TalkingData, ValuesReachJavaAsStringsOrDoublesInTheirOrder) {
  StartedTalkingData();
  // The numbers go in as int64_t and have to come out as doubles: 6 becomes 6.0 and 1 becomes 1.0,
  // while text stays text.
  AnalyticsGA::OnEvent("玩家当前等级", AnalyticsParams{{"Level", int64_t{6}},
                                                       {"触发方式", std::string("保存存档")},
                                                       {"n", int64_t{1}}});
  auto sent = SentEvents();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].className, "com.zelkor.talkingdata.TalkingDataAG");
  // The event id is the only plain argument. The parameters travel apart from it, in the map
  // checked below.
  EXPECT_EQ(sent[0].args, std::vector<std::string>{"玩家当前等级"});
  const JavaHashMap expected{{"Level", JavaBoxed{6.0}},
                             {"触发方式", JavaBoxed{std::string("保存存档")}},
                             {"n", JavaBoxed{1.0}}};
  EXPECT_EQ(sent[0].map, expected);
}

TEST_F(TalkingData, EventsWithoutParametersAreDroppedEvenAtReplay) {
  OnAndroid();
  TalkingDataGA::Init("app-1", "Other");
  // The same empty event is raised once while waiting and once after the start, because the two
  // take different paths. Neither may reach Java, so "full" is the only id sent.
  TalkingDataGA::OnEvent("empty", {});
  TalkingDataGA::OnEvent("full", {{"k", int64_t{1}}});
  TalkingDataGA::onInitSuc();
  TalkingDataGA::OnEvent("empty", {});
  EXPECT_EQ(SentIds(), std::vector<std::string>{"full"});
}

TEST_F(TalkingData, NothingIsSentBeforeTheJavaObjectExists) {
  OnAndroid();
  TalkingDataGA::onInitSuc();  // a reply without an Init of ours
  TalkingDataGA::OnEvent("x", {{"k", int64_t{1}}});
  EXPECT_TRUE(SentEvents().empty());
  // The reply does not make the Java object by itself. Without an Init there is nothing to call,
  // even though the back end has been told that it is started.
  EXPECT_EQ(java().CountCalls("<init>"), 0);
}

TEST_F(TalkingData, StartMakesTheJavaObjectOnceAndLogsTheAppId) {
  OnAndroid();
  TalkingDataGA::Init("app-1", "Vivo");
  // A second Init reuses the Java object but calls its init method again. That gives one
  // constructor call, two init calls and two log lines.
  TalkingDataGA::Init("app-1", "Vivo");
  EXPECT_EQ(java().CountCalls("<init>"), 1);
  EXPECT_EQ(java().CountCalls("init"), 2);
  // The app id is passed first and the channel second. Both are strings, so a swap would go
  // unnoticed by the compiler.
  EXPECT_EQ(java().Calls().back().args, (std::vector<std::string>{"app-1", "Vivo"}));
  EXPECT_EQ(CountLogs("==TalkingDataSDK Init:app-1  ChannelVivo"), 2);
}

// Runs its test once for each channel in the list at the instantiation below.
class TalkingDataBlockedChannel : public TalkingData,
                                  public testing::WithParamInterface<ChannelID> {};

TEST_P(TalkingDataBlockedChannel, NothingGoesToJavaAndTheIdsAreLocal) {
  OnAndroid();
  OnChannel(GetParam());
  // The device id below is the MD5 hash of this "abc" in lower-case hex, so it is worked out on
  // the C++ side.
  engine::Application::Facts().deviceUniqueIdentifier = "abc";
  // Java is given answers on purpose: if it were asked on a blocked channel, "oaid-1" or "td-1"
  // would show up in the results below.
  java().SetAnswer("getOAID", std::string("oaid-1"));
  java().SetAnswer("getDeviceId", std::string("td-1"));
  TalkingDataGA::Init("app-1", "HuaWei");
  TalkingDataGA::onInitSuc();
  TalkingDataGA::OnEvent("x", {{"k", int64_t{1}}});
  EXPECT_EQ(TalkingDataGA::GetOAID(), "");
  EXPECT_EQ(TalkingDataGA::GetDeviceId(), "900150983cd24fb0d6963f7d28e17f72");
  // Calls to other Java classes are allowed here. Only the TalkingData class has to stay
  // untouched, its constructor included.
  for (auto& c : java().Calls())
    EXPECT_NE(c.className, TalkingDataGA::TALKINGDATA_CLASS) << c.method;
}

INSTANTIATE_TEST_SUITE_P(HonorAndHuaWei, TalkingDataBlockedChannel,
                         testing::Values(ChannelID::Honor, ChannelID::HuaWei));

TEST_F(TalkingData, OaidIsAskedOnce) {
  OnAndroid();
  java().SetAnswer("getOAID", std::string("oaid-1"));
  EXPECT_EQ(TalkingDataGA::GetOAID(), "oaid-1");
  // The scripted answer changes between the two questions, so getting "oaid-1" again proves that
  // the first answer was kept.
  java().SetAnswer("getOAID", std::string("oaid-2"));
  EXPECT_EQ(TalkingDataGA::GetOAID(), "oaid-1");
  EXPECT_EQ(java().CountCalls("getOAID"), 1);
}

TEST_F(TalkingData, AJavaExceptionIsLoggedAndTheNextEventStillGoes) {
  StartedTalkingData();
  java().SetThrows("onEvent", "java.lang.NullPointerException");
  // The exception has to end inside OnEvent as an error in the log, since callers raise events in
  // the middle of game code and do not expect one to throw.
  EXPECT_NO_THROW(TalkingDataGA::OnEvent("x", {{"k", int64_t{1}}}));
  EXPECT_EQ(CountLogs(engine::LogType::Error, "java.lang.NullPointerException"), 1);
  java().ClearScript("onEvent");
  TalkingDataGA::OnEvent("y", {{"k", int64_t{1}}});
  // "x" is listed as well because the Java layer records a call even when it is scripted to throw.
  EXPECT_EQ(SentIds(), (std::vector<std::string>{"x", "y"}));
}

TEST_F(TalkingData, InsideTheEditorNothingIsQueuedOrSent) {
  OnAndroid();
  // The editor flag wins over the Android platform set above. The event is dropped for good, not
  // kept for a later start.
  engine::Application::Facts().isEditor = true;
  TalkingDataGA::Init("app-1", "Other");
  TalkingDataGA::OnEvent("x", {{"k", int64_t{1}}});
  EXPECT_TRUE(TalkingDataGA::eventCache.empty());
  EXPECT_TRUE(java().Calls().empty());
}

TEST_F(TalkingData, GlobalValuesNeedTheJavaObject) {
  OnAndroid();
  TalkingData_Android td;
  // A global value set before Init is lost, not queued: after Init only the "level" call is
  // counted.
  td.SetGlobalKV("uid", std::string("u1"));
  EXPECT_EQ(java().CountCalls("setGlobalKV"), 0);
  TalkingDataGA::Init("app-1", "Other");
  td.SetGlobalKV("level", int64_t{3});
  td.RemoveGlobalKV("level");
  ASSERT_EQ(java().CountCalls("setGlobalKV"), 1);
  EXPECT_EQ(java().CountCalls("removeGlobalKV"), 1);
  for (auto& c : java().Calls())
    if (c.method == "setGlobalKV") {
      // Global values are boxed by the same rule as event parameters, so the whole number 3
      // arrives as 3.0.
      EXPECT_EQ(c.map, (JavaHashMap{{"level", JavaBoxed{3.0}}}));
    }
}

// The level high-water mark of this device.
TEST_F(TalkingData, LevelIsReportedOnlyAboveTheBestSoFar) {
  AnalyticsGA::SetLevel(5);
  // With 5 as the best so far, both the lower 3 and the equal 5 are refused, each with a log line.
  // Only a strictly higher level is reported.
  AnalyticsGA::SetLevel(3);
  AnalyticsGA::SetLevel(5);
  EXPECT_EQ(CountLogs("当前统计等级小于旧等级,放弃上报"), 2);
  AnalyticsGA::SetLevel(6);
  // Levels 5 and 6 each left one event and the two refused calls left none, so index 1 holds the
  // report for 6.
  ASSERT_EQ(TalkingDataGA::eventCache.size(), 2u);
  EXPECT_EQ(TalkingDataGA::eventCache[1].eventID, "等级");
  EXPECT_EQ(TalkingDataGA::eventCache[1].parameters, (AnalyticsParams{{"Level", int64_t{6}}}));
  // The mark is stored in the player preferences, which is what makes it hold for the device and
  // not just for one run.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("talkingdatalevel"), 6);
}

// A back end that writes down each call with a word for the overload used, so a test can tell the
// plain, value and parameter forms apart and see their order.
class Recorder : public IAnalytics {
 public:
  void Init() override {}
  void OnEvent(const std::string& id) override { got.push_back("plain " + id); }
  void OnEvent(const std::string& id, const std::string& v) override {
    got.push_back("value " + id + "=" + v);
  }
  void OnEvent(const std::string& id, const AnalyticsParams& p) override {
    got.push_back("params " + id + " " + std::to_string(p.size()));
  }
  std::vector<std::string> got;
};

TEST_F(TalkingData, ExtraBackEndsGetEveryFacadeEventAfterTalkingData) {
  auto first = std::make_shared<Recorder>();
  auto second = std::make_shared<Recorder>();
  AnalyticsGA::RegisterAnalytics(first);
  AnalyticsGA::RegisterAnalytics(second);
  // One facade event reaches an extra back end twice: first with parameters, then in the form the
  // caller used. An event without a value gets the parameter "触发条件" with the text "1".
  AnalyticsGA::OnEvent("评价");
  AnalyticsGA::Event("cos_exc", "timeout");
  AnalyticsGA::OnWatchIntAds();  // TalkingData only
  const std::vector<std::string> expected{"params 评价 1", "plain 评价", "params cos_exc 1",
                                          "value cos_exc=timeout"};
  EXPECT_EQ(first->got, expected);
  EXPECT_EQ(second->got, expected);
  // The third entry is the event from OnWatchIntAds, which the two recorders did not get.
  ASSERT_EQ(TalkingDataGA::eventCache.size(), 3u);
  EXPECT_EQ(TalkingDataGA::eventCache[0].parameters,
            (AnalyticsParams{{"触发条件", std::string("1")}}));
  EXPECT_EQ(TalkingDataGA::eventCache[1].parameters,
            (AnalyticsParams{{"触发条件", std::string("timeout")}}));
}

// One facade call together with the single event it should leave in the queue. When id is null,
// params is not looked at.
struct FacadeCase {
  std::function<void()> raise;
  const char* id;  // nullptr: nothing is sent
  AnalyticsParams params;
};

TEST_F(TalkingData, FacadeHelpersSendTheirFixedEventsAndSkipEmptyIds) {
  // Most helpers have a fixed id and pass their argument on as a value. ChapterCompleted instead
  // builds the id from it: "3" gives "Chapter3_Completed".
  const FacadeCase cases[] = {
      {[] { AnalyticsGA::SkipGame("g1"); }, "看广告", {{"跳过小游戏", std::string("g1")}}},
      {[] { AnalyticsGA::SkipGame(""); }, nullptr, {}},
      {[] { AnalyticsGA::BuyTip("t1"); }, "看广告", {{"购买提示", std::string("t1")}}},
      {[] { AnalyticsGA::BuyTip(""); }, nullptr, {}},
      {[] { AnalyticsGA::ChapterCompleted("3"); },
       "Chapter3_Completed",
       {{"触发条件", std::string("1")}}},
      {[] { AnalyticsGA::ChapterCompleted(""); }, nullptr, {}},
      {[] { AnalyticsGA::OnEventReward("hp"); }, "广告统计", {{"激励广告", std::string("hp")}}},
      {[] { AnalyticsGA::OnEventReward(""); }, nullptr, {}},
      {[] { AnalyticsGA::OnWatchIntAds(); }, "onWatchIntAds", {{"插页广告", int64_t{1}}}},
      {[] { AnalyticsGA::OnStartWatchRewardAds("k", std::string("v")); },
       "onStartWatchRewardAds",
       {{"k", std::string("v")}}},
      {[] { AnalyticsGA::OnWatchRewardAds("k", int64_t{2}); },
       "onWatchRewardAds",
       {{"k", int64_t{2}}}},
      {[] { AnalyticsGA::OnEvent("onSelfAdShow", "k", std::string("v")); },
       "onSelfAdShow",
       {{"k", std::string("v")}}},
  };
  for (auto& c : cases) {
    // Emptied before each call, so that a size of one and index 0 refer to this case alone.
    TalkingDataGA::eventCache.clear();
    c.raise();
    if (!c.id) {
      // An empty argument leads to no event at all, not to one with an empty value.
      EXPECT_TRUE(TalkingDataGA::eventCache.empty());
      continue;
    }
    ASSERT_EQ(TalkingDataGA::eventCache.size(), 1u) << c.id;
    EXPECT_EQ(TalkingDataGA::eventCache[0].eventID, c.id);
    EXPECT_EQ(TalkingDataGA::eventCache[0].parameters, c.params) << c.id;
  }
}

}  // namespace
