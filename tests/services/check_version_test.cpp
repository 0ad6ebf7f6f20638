// The version check: the channel's record from a version URL or from the
// remote configuration, and null for every way it can go wrong.
#include <gtest/gtest.h>

#include <optional>

#include "compliance_fixture.h"
#include "platform/firebase.h"
#include "sdk/remote_config.h"
#include "services/check_version.h"
#include "tools/standin-services/standin_player_extras.h"

namespace {

using Z_SDK::ChannelID;
using Zelkor::CheckVersion;
using Zelkor::VersionInfo;

// Builds one channel's entry; name and version vary, the rest is fixed for the tests to compare.
// std::to_string writes 2.5 as 2.500000, which is still a valid JSON number.
std::string Record(const std::string& name, double version) {
  return R"({"name": ")" + name + R"(", "update": true, "version": )" + std::to_string(version) +
         R"(, "forced": true, "title": "t", "content": "c", "url": "https://u", "splash": 2,)"
         R"( "expirationTime": 1900000000123, "showReview": true, "excludeReviewVersion": 1.5})";
}

class VersionCheck : public compliance_testing::ComplianceTest {
 protected:
  void TearDown() override {
    Zelkor::RemoteConfig::ResetForTests();
    ComplianceTest::TearDown();
  }
  // Starts a check and records its answers.
  void Start(const std::string& url) {
    // Copies the record inside the callback, so the tests do not depend on how long the pointer
    // stays valid. Null becomes an empty optional.
    CheckVersion::Instance()->StartCheck(
        [this](const VersionInfo* info) {
          ++calls_;
          got_ = info ? std::optional<VersionInfo>(*info) : std::nullopt;
        },
        url);
  }
  // Sets the body for the version path and returns its address; http() starts the server on first
  // use.
  std::string Served(const std::string& body) {
    standin::AddVersionRoute(http(), body);
    return http().Url(standin::kVersionPath);
  }
  bool Answered() {
    return Until([this] { return calls_ > 0; });
  }

  int calls_ = 0;
  std::optional<VersionInfo> got_;
};

// Of the three records the second wins: GooglePlay is another channel, and TapTap 9 comes after
// TapTap 2.5.
TEST_F(VersionCheck, TheUrlAnswerGivesTheRecordOfTheRunningChannel) {
  Z_SDK::Tools::SetChannelID(ChannelID::TapTap);
  Start(Served(R"({"data": [)" + Record("GooglePlay", 1) + "," + Record("TapTap", 2.5) + "," +
               Record("TapTap", 9) + "]}"));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(calls_, 1);
  ASSERT_TRUE(got_);
  EXPECT_EQ(got_->name, "TapTap");
  EXPECT_DOUBLE_EQ(got_->version, 2.5);  // the first of its name
  EXPECT_TRUE(got_->update && got_->forced && got_->showReview);
  EXPECT_EQ(got_->url, "https://u");
  EXPECT_EQ(got_->splash, 2);
  // This value does not fit in 32 bits, so it also shows that the field is read at full width.
  EXPECT_EQ(got_->expirationTime, 1900000000123);
  EXPECT_DOUBLE_EQ(got_->excludeReviewVersion, 1.5);
}

TEST_F(VersionCheck, EveryFailureGivesNullOnce) {
  struct Case {
    const char* name;
    std::string body;  // served at the version path
    bool failRoute;    // the route answers 500
    // The text the log must contain; an empty one means that the log is not checked for this case.
    const char* log;
  };
  const std::vector<Case> cases = {
      {"other channels only",
       R"({"data": [)" + Record("GooglePlay", 1) + "," + Record("Oppo", 1) + "]}", false,
       "未获取到渠道:TapTap的版本信息"},
      {"no list", R"({"msg": "none"})", false, "未获取到版本信息"},
      {"not JSON", "<html>", false, ""},
      {"field of a wrong type", R"({"data": [{"name": "TapTap", "version": "new"}]})", false, ""},
      {"server error", "{}", true, "Version Url Request Error"},
  };
  Z_SDK::Tools::SetChannelID(ChannelID::TapTap);
  for (const Case& c : cases) {
    calls_ = 0;
    got_.reset();
    const std::string url = Served(c.body);
    // Set for every case, in both directions, so that no case depends on the mode left by the one
    // before.
    http().SetMode(standin::kVersionPath, c.failRoute ? standin::Mode::Fail : standin::Mode::Ok);
    Start(url);
    ASSERT_TRUE(Answered()) << c.name;
    // Answered returns at the first callback; these extra frames let a second one show up in the
    // count.
    Frames(3);
    EXPECT_EQ(calls_, 1) << c.name;
    EXPECT_FALSE(got_) << c.name;
    if (*c.log) {
      EXPECT_GE(CountLogs(c.log), 1) << c.name;
    }
  }
}

// Oppo has a record in the served list and still gets null, so the channel decides before any
// request. TapTap has a record too, but no URL to read it from. No frame runs between the start
// and the checks.
TEST_F(VersionCheck, HardCoreChannelsAndAMissingUrlAnswerNullAtOnce) {
  const std::string url =
      Served(R"({"data": [)" + Record("Oppo", 1) + "," + Record("TapTap", 1) + "]}");
  struct Case {
    ChannelID channel;
    std::string url;
  };
  for (const Case& c : std::vector<Case>{
           {ChannelID::Oppo, url}, {ChannelID::Honor, url}, {ChannelID::TapTap, ""}}) {
    Z_SDK::Tools::SetChannelID(c.channel);
    calls_ = 0;
    // Starts out filled, so an empty value afterwards can only come from a callback with null.
    got_ = VersionInfo{};
    Start(c.url);
    EXPECT_EQ(calls_, 1);
    EXPECT_FALSE(got_);
  }
  EXPECT_EQ(http().Hits(standin::kVersionPath), 0);
}

TEST_F(VersionCheck, GooglePlayReadsTheRemoteValueOnceFetched) {
  Z_SDK::Tools::SetChannelID(ChannelID::GooglePlay);
  auto& remote = platform::FirebaseRemoteConfig::Get();
  remote.SetValue("Version", R"({"data": [)" + Record("GooglePlay", 3) + "]}");
  remote.lastFetchStatus = platform::FirebaseFetchStatus::Success;
  Start("");
  Frames(150);  // 2.5 s without a fetch
  EXPECT_EQ(calls_, 0);
  // The value and the Success status were there for 150 frames without an answer; this flag is
  // what lets the waiting check finish, within the next 40 frames.
  Zelkor::RemoteConfig::isFetchComplete = true;
  Frames(40);
  ASSERT_EQ(calls_, 1);
  ASSERT_TRUE(got_);
  EXPECT_DOUBLE_EQ(got_->version, 3);

  // Fetched already: at once; an empty value is null.
  remote.SetValue("Version", "");
  Start("");
  EXPECT_EQ(calls_, 2);
  EXPECT_FALSE(got_);
}

TEST_F(VersionCheck, GooglePlayWithoutAFetchTimesOutAfterThirtySeconds) {
  // IOS_EN also waits for the remote configuration and ignores the URL it is given. At 60 frames a
  // second, 1740 frames are 29 seconds and 62 more pass the limit of 30.
  Z_SDK::Tools::SetChannelID(ChannelID::IOS_EN);
  Start("https://unused.invalid/version");
  Frames(29 * 60);
  EXPECT_EQ(calls_, 0);
  Frames(62);
  EXPECT_EQ(calls_, 1);
  EXPECT_FALSE(got_);
  EXPECT_EQ(CountLogs("RemoteConfig Version Time Out"), 1);
}

}  // namespace

namespace {

// Each callback adds 1 for a record and 100 for null, so the sum shows both kind and number of
// answers: 1 is one record, 101 would be one of each. A callback shared between the checks would
// give wrong sums.
TEST_F(VersionCheck, OverlappingChecksEachAnswerTheirOwnCaller) {
  Z_SDK::Tools::SetChannelID(ChannelID::TapTap);
  const std::string url = Served(R"({"data": [)" + Record("TapTap", 4) + "]}");
  int first = 0, second = 0;
  CheckVersion::Instance()->StartCheck([&](const VersionInfo* info) { first += info ? 1 : 100; },
                                       url);
  CheckVersion::Instance()->StartCheck([&](const VersionInfo* info) { second += info ? 1 : 100; },
                                       "");
  EXPECT_EQ(second, 100);  // no URL: null at once
  ASSERT_TRUE(Until([&] { return first > 0; }));
  Frames(3);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 100);
}

}  // namespace
