// The review-setting check of store-review channels: the decisions on the
// answer, and the request itself against the loopback stand-in.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/sdk_tools_channel.h"
#include "engine/application.h"
#include "engine/player_prefs.h"
#include "game/shell/game_manager.h"
#include "platform/java_layer.h"
#include "shell_fixture.h"
#include "tools/standin-services/standin_http.h"
#include "tools/standin-services/standin_review.h"

namespace {

// The answers below spell this number out as 12, with 11, 13 and 20 as older and newer versions;
// change them together.
constexpr int kAppVer = 12;

// An answer turns the check on, or stores the version, or does neither; no case expects both.
struct ReviewCase {
  const char* name;
  const char* channel;
  bool ok;
  const char* answer;
  bool check;   // IsHardCoreCheck afterwards
  bool stored;  // "appVerCode" and "IsAppReview" stored
};

class ReviewDecisions : public shell_testing::ShellTest,
                        public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewDecisions, FollowTheChannelsEntry) {
  const ReviewCase& c = GetParam();
  Boot();
  // The name must be one ParseChannelID knows, since its result is dereferenced at once.
  Z_SDK::Tools::SetChannelID(*Z_SDK::ParseChannelID(c.channel));
  // Cleared first, so that a true afterwards comes from ApplyReviewSetting.
  manager().IsHardCoreCheck = false;
  manager().ApplyReviewSetting(c.ok, c.answer, kAppVer);
  EXPECT_EQ(manager().IsHardCoreCheck, c.check);
  // A value that was not stored reads as the default 0, so 0 here means nothing was written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("appVerCode", 0), c.stored ? kAppVer : 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IsAppReview", 0), c.stored ? 1 : 0);
}

// With the app at 12, an entry for 12 turns the check on when isReview is 1 and stores 12 when it
// is 0. An entry for 13 stores 12 even with isReview 1, and one for 11 changes nothing.
// "FailedRequest" and "OtherChannel" carry entries that would otherwise turn the check on, so the
// failed result or the channel alone must stop them. An entry without channelName is dropped
// whole.
INSTANTIATE_TEST_SUITE_P(
    Answers, ReviewDecisions,
    ::testing::Values(
        ReviewCase{"UnderReview", "Xiaomi", true,
                   R"({"Xiaomi": {"channelName": "Xiaomi", "isReview": 1, "versionCode": 12}})",
                   true, false},
        ReviewCase{"TextNumbers", "Oppo", true,
                   R"({"Oppo": {"channelName": "Oppo", "isReview": "1", "versionCode": "12"}})",
                   true, false},
        ReviewCase{"NewerUnderReview", "Vivo", true,
                   R"({"Vivo": {"channelName": "Vivo", "isReview": 1, "versionCode": 13}})", false,
                   true},
        ReviewCase{"SameNotUnderReview", "Xiaomi", true,
                   R"({"Xiaomi": {"channelName": "Xiaomi", "isReview": 0, "versionCode": 12}})",
                   false, true},
        ReviewCase{"OlderVersion", "Xiaomi", true,
                   R"({"Xiaomi": {"channelName": "Xiaomi", "isReview": 1, "versionCode": 11}})",
                   false, false},
        ReviewCase{"FailedRequest", "Xiaomi", false,
                   R"({"Xiaomi": {"channelName": "Xiaomi", "isReview": 1, "versionCode": 12}})",
                   false, false},
        ReviewCase{"EmptyAnswer", "Xiaomi", true, "", false, false},
        ReviewCase{"NotJson", "Xiaomi", true, "<html>busy</html>", false, false},
        ReviewCase{"NotAnObject", "Xiaomi", true, "[1, 2]", false, false},
        ReviewCase{"OtherChannel", "HuaWei", true,
                   R"({"HuaWei": {"channelName": "HuaWei", "isReview": 1, "versionCode": 12}})",
                   false, false},
        ReviewCase{"NoEntry", "Xiaomi", true,
                   R"({"Oppo": {"channelName": "Oppo", "isReview": 1, "versionCode": 12}})", false,
                   false},
        ReviewCase{"EntryNotAnObject", "Xiaomi", true, R"({"Xiaomi": "12"})", false, false},
        ReviewCase{"MemberMissing", "Xiaomi", true,
                   R"({"Xiaomi": {"isReview": 1, "versionCode": 12}})", false, false}),
    [](const ::testing::TestParamInfo<ReviewCase>& info) { return std::string(info.param.name); });

// Against the stand-in: an Android build of a store-review channel asks at
// boot.
class ReviewRequestTest : public shell_testing::ShellTest {
 protected:
  // What the request depends on is set here, before the tests call Boot, since the request goes
  // out at boot.
  void SetUp() override {
    ShellTest::SetUp();
    engine::Application::Facts().platform = engine::RuntimePlatform::Android;
    platform::JavaLayer::Get().SetAnswer("versionCode", int64_t{kAppVer});
    Z_SDK::Tools::SetChannelID(Z_SDK::ChannelID::Xiaomi);
    ASSERT_TRUE(http.Start());
    webHost = http.Url("");
  }
  void TearDown() override {
    http.Stop();
    ShellTest::TearDown();
  }
  // Steps frames, with real time for the loopback answer, until `done`.
  bool Until(const std::function<bool()>& done) {
    // The answer crosses a real socket, so stepped frames alone could run ahead of it. After ten
    // seconds the result is false, so a missing answer fails the test instead of hanging it.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  standin::HttpStandin http;
};

TEST_F(ReviewRequestTest, AVersionUnderReviewSwitchesTheTitleToItsReviewForm) {
  standin::AddReviewSettingRoute(
      http, R"({"Xiaomi": {"channelName": "Xiaomi", "isReview": 1, "versionCode": 12}})");
  Boot();
  EXPECT_EQ(CountLogs("== IsHardCore:true"), 1);
  ASSERT_TRUE(Until([this] { return manager().IsHardCoreCheck; }));
  EXPECT_EQ(http.Hits(standin::kReviewSettingPath), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("appVerCode", 0), 0);
}

// The answer's 20 is past the app's 12, so the version counts as reviewed. What gets stored is the
// app's own 12, not the 20.
TEST_F(ReviewRequestTest, AVersionPastReviewIsRememberedAndNotAskedAgain) {
  standin::AddReviewSettingRoute(
      http, R"({"Xiaomi": {"channelName": "Xiaomi", "isReview": 1, "versionCode": 20}})");
  Boot();
  ASSERT_TRUE(Until([] { return engine::PlayerPrefs::GetInt("appVerCode", 0) == kAppVer; }));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IsAppReview", 0), 1);
  EXPECT_FALSE(manager().IsHardCoreCheck);
  // The next start of this version sends nothing.
  http.ResetHits();
  // The first manager is switched off and a second one acts as the next start, with the stored
  // values still in place.
  manager().gameObject()->SetActive(false);
  engine::GameObject* again = engine::GameObject::Create("GameManager2");
  again->AddComponent<GameManager>();
  Frames(30);
  EXPECT_EQ(http.Hits(standin::kReviewSettingPath), 0);
}

TEST_F(ReviewRequestTest, AFailingServiceChangesNothingAndTheNextStartAsks) {
  standin::AddReviewSettingRoute(http);
  http.SetMode(standin::kReviewSettingPath, standin::Mode::Fail);
  Boot();
  ASSERT_TRUE(Until([this] { return http.Hits(standin::kReviewSettingPath) >= 1; }));
  // A hit shows that the request arrived, not that the game has dealt with the failure; these
  // frames give it time to.
  Frames(30);
  EXPECT_FALSE(manager().IsHardCoreCheck);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("appVerCode", 0), 0);
}

TEST_F(ReviewRequestTest, OtherChannelsNeverAsk) {
  standin::AddReviewSettingRoute(http);
  // SetUp already chose Xiaomi, so this must come before Boot. The platform stays Android, which
  // leaves the channel to decide.
  Z_SDK::Tools::SetChannelID(Z_SDK::ChannelID::GooglePlay);
  Boot();
  Frames(60);
  EXPECT_EQ(CountLogs("== IsHardCore:false"), 1);
  EXPECT_EQ(http.Hits(standin::kReviewSettingPath), 0);
}

}  // namespace
