// The authentication-setting fetch: when it asks, what it takes from the
// answer, what it logs and how it retries.
#include <gtest/gtest.h>

#include "compliance_fixture.h"
#include "engine/player_prefs.h"
#include "services/auth_data.h"
#include "services/authentication_client.h"
#include "services/authentication_settings.h"

namespace {

using Zelkor::Authentication::Authentication;

class SettingsFetchTest : public compliance_testing::ComplianceTest {
 protected:
  void SetUp() override {
    ComplianceTest::SetUp();
    // A test may set another channel later, as long as it does so before
    // OnAfterSceneLoadRuntimeMethod; the NoRules case relies on that.
    Z_SDK::Tools::SetChannelID(Z_SDK::ChannelID::Samsung);  // the rules apply
    services();
  }
  int Requests() { return http().Hits(standin::kAuthSettingPath); }
};

TEST_F(SettingsFetchTest, TheAnswersEntryBecomesTheClientsCredentials) {
  // The unwanted entry comes first and shares no value with the universal one, so code that took
  // the first entry, or mixed fields of both, would fail the checks below.
  services().SetSetting(
      R"({"data": [{"name": "kmt", "appID": "k1", "secretKey": "k2", "bizId": "k3"},
                                     {"name": "universal", "appID": "u1", "secretKey": "u2", "bizId": "u3"}],
                            "selfAntiAddiction": true})");
  AuthenticationAsset::OnAfterSceneLoadRuntimeMethod();
  // The result arrives some frames after the call, so the wait has to succeed before the
  // credentials are read; ASSERT stops the test here otherwise.
  ASSERT_TRUE(Until([] { return Authentication_Flow::isReqAuthenticationOk; }));
  EXPECT_EQ(Requests(), 1);
  EXPECT_EQ(Authentication::appID, "u1");
  EXPECT_EQ(Authentication::secretKey, "u2");
  EXPECT_EQ(Authentication::bizId, "u3");
  EXPECT_TRUE(Authentication_Flow::isUseSelf);
}

TEST_F(SettingsFetchTest, WithoutAUniversalEntryTheBuiltInCredentialsStay) {
  services().SetSetting(
      R"({"data": [{"name": "kmt", "appID": "k1", "secretKey": "k2", "bizId": "k3"}]})");
  AuthenticationAsset::OnAfterSceneLoadRuntimeMethod();
  ASSERT_TRUE(Until([] { return Authentication_Flow::isReqAuthenticationOk; }));
  // InitConfig runs before the comparison, so a kmt value wrongly kept from the answer would show
  // up as a difference from GetConfig().
  ASSERT_TRUE(Authentication::InitConfig());
  EXPECT_EQ(Authentication::appID, AuthenticationAsset::GetConfig()->appID);
  EXPECT_FALSE(Authentication_Flow::isUseSelf);
}

// A state in which the client must not ask. storedKey is dereferenced to see whether it is empty,
// so a case that stores nothing passes "" and not a null pointer.
struct NoFetchCase {
  const char* name;
  Z_SDK::ChannelID channel;
  const char* storedKey;
};
class SettingsNotFetched : public SettingsFetchTest,
                           public ::testing::WithParamInterface<NoFetchCase> {};

TEST_P(SettingsNotFetched, SettlesAtOnceWithoutARequest) {
  Z_SDK::Tools::SetChannelID(GetParam().channel);
  if (*GetParam().storedKey) engine::PlayerPrefs::SetString(GetParam().storedKey, "1");
  AuthenticationAsset::OnAfterSceneLoadRuntimeMethod();
  EXPECT_TRUE(Authentication_Flow::isReqAuthenticationOk);
  Frames(30);
  EXPECT_EQ(Requests(), 0);
}

// The names become suffixes of the test names, so each must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsNotFetched,
    ::testing::Values(NoFetchCase{"Verified", Z_SDK::ChannelID::Samsung, "AuthenticationSuc"},
                      NoFetchCase{"PiStored", Z_SDK::ChannelID::Samsung, "AuthenticationPi"},
                      NoFetchCase{"NoRules", Z_SDK::ChannelID::Vivo, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFetchTest, TheAnswerIsLoggedInDeveloperBuildsWithItsSecretsHidden) {
  Z_SDK::Tools::dev = true;
  AuthenticationAsset::OnAfterSceneLoadRuntimeMethod();
  ASSERT_TRUE(Until([] { return Authentication_Flow::isReqAuthenticationOk; }));
  EXPECT_EQ(CountLogs("==get_authentication_setting:"), 1);
  EXPECT_EQ(CountLogs(R"("secretKey":"***")"), 1);
  // Searching all log lines for the account's real key also catches a leak in a line other than
  // the masked one.
  EXPECT_EQ(CountLogs(standin::ComplianceAccount{}.secretKey), 0);
  // Text that can't be parsed can't be masked by field, so only its length is reported: "oops"
  // gives 4 bytes.
  EXPECT_EQ(AuthenticationAsset::RedactedSetting("oops"), "(not JSON, 4 bytes)");
}

TEST_F(SettingsFetchTest, AFailingServiceIsAskedAgainEveryFewSecondsUntilItAnswers) {
  http().SetMode(standin::kAuthSettingPath, standin::Mode::Fail);
  AuthenticationAsset::OnAfterSceneLoadRuntimeMethod();
  ASSERT_TRUE(Until([this] { return Requests() == 2; }));  // the request and its re-run
  // 120 frames are two seconds of game time at the usual step, shorter than the pause before the
  // next attempt, so the count stays at 2; the third request comes only afterwards.
  Frames(2 * 60);
  EXPECT_EQ(Requests(), 2);
  ASSERT_TRUE(Until([this] { return Requests() >= 3; }));
  EXPECT_FALSE(Authentication_Flow::isReqAuthenticationOk);
  http().SetMode(standin::kAuthSettingPath, standin::Mode::Ok);
  ASSERT_TRUE(Until([] { return Authentication_Flow::isReqAuthenticationOk; }, 15));
}

TEST_F(SettingsFetchTest, AnUnreadableAnswerSettlesAndChangesNothing) {
  // Set to true beforehand, because with false the test could not tell an untouched flag from one
  // that was overwritten.
  Authentication_Flow::isUseSelf = true;
  http().SetMode(standin::kAuthSettingPath, standin::Mode::Bad);
  AuthenticationAsset::OnAfterSceneLoadRuntimeMethod();
  ASSERT_TRUE(Until([] { return Authentication_Flow::isReqAuthenticationOk; }));
  EXPECT_TRUE(Authentication_Flow::isUseSelf);
  EXPECT_TRUE(Authentication::appID.empty());
}

}  // namespace

namespace {

struct UrlCase {
  const char* name;
  const char* host;
  const char* url;
};
class ComplianceUrls : public ::testing::TestWithParam<UrlCase> {};

TEST_P(ComplianceUrls, DefaultToHttps) {
  EXPECT_EQ(ComplianceUrl(GetParam().host, "/api/getHolidayDate.php"), GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, ComplianceUrls,
    ::testing::Values(UrlCase{"BareHost", "api.zelkor.example",
                              "https://api.zelkor.example/api/getHolidayDate.php"},
                      UrlCase{"HostAndPort", "api.zelkor.example:8443",
                              "https://api.zelkor.example:8443/api/getHolidayDate.php"},
                      UrlCase{"PlainHttpKept", "http://127.0.0.1:8080/",
                              "http://127.0.0.1:8080/api/getHolidayDate.php"},
                      UrlCase{"HttpsKept", "https://h.example//",
                              "https://h.example/api/getHolidayDate.php"},
                      UrlCase{"NoHost", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
