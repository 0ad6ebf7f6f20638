// The compliance flow from the boot's call: which channels it applies to,
// when the boot goes on, and when the real-name and minors' pop-ups cover
// the game.
#include <gtest/gtest.h>

#include <stdexcept>

#include "compliance_fixture.h"
#include "engine/button.h"
#include "engine/input_field.h"
#include "engine/player_prefs.h"
#include "sdk/talking_data_ga.h"
#include "services/auth_data.h"
#include "services/pop_authentication.h"
#include "services/pop_nonage_tip.h"

namespace {

using Z_SDK::ChannelID;
using compliance_testing::kAdultId;

class ComplianceFlowTest : public compliance_testing::ComplianceTest {
 protected:
  void SetUp() override {
    ComplianceTest::SetUp();
    // Must follow the base SetUp, which stops the clock and sets the time zone that TrustedAt
    // converts with. At this hour a minor is blocked, which the last pop-up test relies on.
    TrustedAt(2026, 10, 8, 10, 0);  // a Thursday morning
  }
  // The channel is set before Init, since the flow's rules depend on it.
  void Start(ChannelID channel) {
    Z_SDK::Tools::SetChannelID(channel);
    Authentication_Flow::Init([this] { ++continued_; });
  }
  int continued_ = 0;
};

class FlowWithoutRules : public ComplianceFlowTest,
                         public ::testing::WithParamInterface<ChannelID> {};

TEST_P(FlowWithoutRules, StoresTheFixedIdentityAndContinuesAtOnce) {
  // Starts the services although none should be asked, so the zero hits at the end are counted on
  // a running server.
  services();
  Start(GetParam());
  EXPECT_EQ(continued_, 1);  // before Init returned
  EXPECT_EQ(engine::PlayerPrefs::GetString("IsAgreement"), "1");
  EXPECT_EQ(AuthData::GetName(), "TapTap实名");
  EXPECT_EQ(AuthData::GetIDNumber(), AuthData::kFixedIdNumber);
  EXPECT_GE(Pop_NonageTip::CalculateAge(AuthData::GetIDNumber()), 18);
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("AuthenticationSuc"));
  EXPECT_TRUE(Authentication_Flow::isReqAuthenticationOk);
  // Twelve seconds of frames, longer than the flow waits before it opens the entry without
  // settings.
  Frames(60 * 12);
  EXPECT_EQ(engine::GameObject::Find("AuthenticationRoot"), nullptr);
  EXPECT_EQ(http().Hits(standin::kAuthSettingPath), 0);
}

INSTANTIATE_TEST_SUITE_P(Channels, FlowWithoutRules,
                         ::testing::Values(ChannelID::Oppo, ChannelID::Vivo, ChannelID::HuaWei,
                                           ChannelID::Xiaomi, ChannelID::M233, ChannelID::IOS_EN,
                                           ChannelID::GooglePlay, ChannelID::Honor,
                                           ChannelID::None /* a build that names no channel */),
                         [](const auto& info) { return Z_SDK::ChannelIDName(info.param); });

// The channel stays Samsung throughout and only the flag changes, so the flag alone switches the
// rules off. It is put back to false before the test ends.
TEST_F(ComplianceFlowTest, TheMediationBuildHasNoRulesOnAnyChannel) {
  AuthData::HasOverseasMediation() = true;
  Z_SDK::Tools::SetChannelID(ChannelID::Samsung);
  EXPECT_FALSE(AuthData::IsUseAuthUser());
  AuthData::HasOverseasMediation() = false;
  EXPECT_TRUE(AuthData::IsUseAuthUser());
}

// The boot does not wait for the player: the continuation has run after one frame, while the entry
// pop-up and its mask come later. The final count shows that opening the entry does not run the
// continuation again.
TEST_F(ComplianceFlowTest, OnARulesChannelTheBootGoesOnAndTheEntryCoversTheGameOnceSettled) {
  services();
  Start(ChannelID::Samsung);
  Frames(1);
  EXPECT_EQ(continued_, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetString("IsAgreement"), "1");
  ASSERT_TRUE(Until([] { return Pop_Authentication::instance() != nullptr; }));
  EXPECT_TRUE(Authentication_Flow::isReqAuthenticationOk);
  EXPECT_TRUE(OverlayShown());
  EXPECT_TRUE(MaskShown());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("AuthenticationSuc"));
  EXPECT_FALSE(TalkingDataGA::isInit);
  EXPECT_EQ(continued_, 1);
}

TEST_F(ComplianceFlowTest, WithoutSettingsTheEntryOpensAfterALittleOverTenSeconds) {
  http().SetMode(standin::kAuthSettingPath, standin::Mode::Fail);
  services();
  Start(ChannelID::Samsung);
  Frames(60 * 10);
  EXPECT_EQ(Pop_Authentication::instance(), nullptr);
  // The entry is still closed after 600 frames, or 10 seconds, and must be open after 665, about
  // 11.1 seconds.
  Frames(60 + 5);
  EXPECT_NE(Pop_Authentication::instance(), nullptr);
}

TEST_F(ComplianceFlowTest, AVerifiedAdultSeesNoPopUp) {
  AuthData::SaveAuthentication("张小明", kAdultId);
  services();
  Start(ChannelID::Samsung);
  Frames(60 * 12);
  EXPECT_EQ(continued_, 1);
  EXPECT_EQ(Pop_Authentication::instance(), nullptr);
  EXPECT_EQ(Pop_NonageTip::instance(), nullptr);
  EXPECT_FALSE(OverlayShown());
}

TEST_F(ComplianceFlowTest, AStoredInvalidNumberGetsTheMinorsCheck) {
  // Differs from kAdultId in the last digit alone: the check digit for these seventeen digits is
  // 9, not 8. The birth year is an adult's, yet the failed check leads to the minors' pop-up. As
  // an identity is stored, the entry is not shown.
  AuthData::SaveAuthentication("张小明", "110101199003017738");
  services();
  Start(ChannelID::Samsung);
  ASSERT_TRUE(Until([] { return Pop_NonageTip::instance() != nullptr; }));
  EXPECT_EQ(Pop_Authentication::instance(), nullptr);
  EXPECT_TRUE(MaskShown());
}

// An exception from the boot's callback must not escape Init or stop the flow; it is logged and
// the entry still opens.
TEST_F(ComplianceFlowTest, AContinuationThatThrowsIsDroppedAndTheFlowGoesOn) {
  services();
  Z_SDK::Tools::SetChannelID(ChannelID::Samsung);
  Authentication_Flow::Init([] { throw std::runtime_error("logo failed"); });
  EXPECT_GE(CountLogs("logo failed"), 1);
  ASSERT_TRUE(Until([] { return Pop_Authentication::instance() != nullptr; }));
  // A second Init does not run its callback, even though the first callback failed.
  Authentication_Flow::Init([this] { ++continued_; });  // once only
  EXPECT_EQ(continued_, 0);
}

TEST_F(ComplianceFlowTest, EnteringAnAdultIdentityLiftsTheOverlayAndStartsTheAnalytics) {
  services();
  Start(ChannelID::Samsung);
  ASSERT_TRUE(Until([] { return Pop_Authentication::instance() != nullptr; }));
  Pop_Authentication* pop = Pop_Authentication::instance();
  // The baseline for the count at the end: nothing about the analytics may be logged while the
  // player is unverified.
  EXPECT_EQ(CountLogs("TalkingData"), 0);
  pop->OnInpt_NameEndEdit("张小明");
  pop->OnInpt_IDnumberEndEdit(kAdultId);
  pop->Btn_IDcheck->Press();
  ASSERT_TRUE(Until([] { return engine::PlayerPrefs::HasKey("AuthenticationSuc"); }));
  // Gives the closed pop-up time to go away before its instance is checked.
  Frames(2);
  EXPECT_EQ(Pop_Authentication::instance(), nullptr);
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(Authentication_Flow::isAuth());
  EXPECT_FALSE(Authentication_Flow::isNonage());
  // The analytics start once verified (this channel configures none: it says so).
  EXPECT_EQ(CountLogs("TalkingData"), 1);
}

TEST_F(ComplianceFlowTest, AVerifiedMinorOutsideTheWindowIsBlockedAfterTheEntry) {
  services();
  Start(ChannelID::Samsung);
  ASSERT_TRUE(Until([] { return Pop_Authentication::instance() != nullptr; }));
  Pop_Authentication* pop = Pop_Authentication::instance();
  pop->OnInpt_NameEndEdit("小明");
  pop->OnInpt_IDnumberEndEdit("110101201506150013");
  pop->Btn_IDcheck->Press();
  ASSERT_TRUE(Until([] { return Pop_NonageTip::instance() != nullptr; }));
  // The number holds the birth date 2015-06-15, so on 2026-10-08 the player is 11, and that age is
  // what gets stored. The default of -1 tells a missing key from a stored age.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("AuthenticationNonage", -1), 11);
  EXPECT_TRUE(MaskShown());
}

// Nothing is stored in either half, so the channel alone makes the difference between the two
// answers.
TEST_F(ComplianceFlowTest, GooglePlayCountsAsAuthenticatedWithNothingStored) {
  Z_SDK::Tools::SetChannelID(ChannelID::GooglePlay);
  EXPECT_TRUE(Authentication_Flow::isAuth());
  Z_SDK::Tools::SetChannelID(ChannelID::Samsung);
  EXPECT_FALSE(Authentication_Flow::isAuth());
}

}  // namespace
