// Remote values: read only after a successful fetch, and their readings as
// boolean and numbers.
#include <gtest/gtest.h>

#include "platform/firebase.h"
#include "sdk/remote_config.h"
#include "sdk_fixture.h"

namespace {

using Zelkor::FormatException;
using Zelkor::RemoteConfig;

class RemoteConfigTest : public sdk_test::SdkTest {
 protected:
  platform::FirebaseRemoteConfig& service() { return platform::FirebaseRemoteConfig::Get(); }
  void Fetched(const std::string& key, const std::string& value) {
    RemoteConfig::isFetchComplete = true;
    service().lastFetchStatus = platform::FirebaseFetchStatus::Success;
    service().SetValue(key, value);
  }
};

TEST_F(RemoteConfigTest, ValuesAreEmptyUntilASuccessfulFetch) {
  service().SetValue("Version", "v");
  EXPECT_EQ(RemoteConfig::GetVersion(), "");
  EXPECT_EQ(CountLogs("FirebaseRemoteConfig is not FetchComplete"), 1);

  RemoteConfig::isFetchComplete = true;
  for (auto status :
       {platform::FirebaseFetchStatus::Failure, platform::FirebaseFetchStatus::Pending}) {
    service().lastFetchStatus = status;
    EXPECT_EQ(RemoteConfig::GetString("Version"), "");
  }
  service().lastFetchStatus = platform::FirebaseFetchStatus::Success;
  EXPECT_EQ(RemoteConfig::GetString("Version"), "v");
  EXPECT_EQ(RemoteConfig::GetString("Other"), "");

  service().present = false;
  EXPECT_EQ(RemoteConfig::GetString("Version"), "");
  service().present = true;
  service().throws = "service gone";
  EXPECT_EQ(RemoteConfig::GetString("Version"), "");
  EXPECT_EQ(CountLogs("Exception msg:service gone"), 1);
}

TEST_F(RemoteConfigTest, BooleansFollowTheTwoPatterns) {
  struct Case {
    const char* text;
    bool value;
  };
  const std::vector<Case> cases = {{"Yes", true}, {"1", true},  {"TRUE", true}, {"t", true},
                                   {"y", true},   {"On", true}, {"", false},    {"0", false},
                                   {"no", false}, {"F", false}, {"OFF", false}, {"false", false}};
  for (const Case& c : cases) {
    Fetched("flag", c.text);
    EXPECT_EQ(RemoteConfig::GetBoolean("flag"), c.value) << '"' << c.text << '"';
  }
  // Not fetched reads as "" and so as false.
  RemoteConfig::isFetchComplete = false;
  EXPECT_FALSE(RemoteConfig::GetBoolean("flag"));
}

TEST_F(RemoteConfigTest, OtherTextsAreFormatErrorsNamingTheText) {
  for (const char* text : {"maybe", "yes ", "2", "tru", "offf"}) {
    Fetched("flag", text);
    try {
      RemoteConfig::GetBoolean("flag");
      ADD_FAILURE() << text << " read as a boolean";
    } catch (const FormatException& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string("ConfigValue '") + text + "' is not a boolean value");
    }
  }
}

TEST_F(RemoteConfigTest, NumbersReadInTheInvariantCulture) {
  Fetched("n", " 42 ");
  EXPECT_EQ(RemoteConfig::LongValue("n"), 42);
  Fetched("n", "-9000000000");
  EXPECT_EQ(RemoteConfig::LongValue("n"), -9000000000LL);
  Fetched("d", "1.5");
  EXPECT_DOUBLE_EQ(RemoteConfig::DoubleValue("d"), 1.5);
  Fetched("d", "2e3");
  EXPECT_DOUBLE_EQ(RemoteConfig::DoubleValue("d"), 2000);
  for (const char* bad : {"", "1,5", "12abc", "1.5", "99999999999999999999"}) {
    Fetched("n", bad);
    EXPECT_THROW(RemoteConfig::LongValue("n"), FormatException) << bad;
  }
  for (const char* bad : {"", "1,5", "abc", "1.5.1"}) {
    Fetched("d", bad);
    EXPECT_THROW(RemoteConfig::DoubleValue("d"), FormatException) << bad;
  }
}

}  // namespace
