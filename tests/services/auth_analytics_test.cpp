/*
 * Checks the answer the analytics start gets about authentication, with the stored key and the
 * channel as its two inputs.
 */
#include <gtest/gtest.h>

#include "core/sdk_tools_channel.h"
#include "engine/player_prefs.h"
#include "sdk/analyze_init.h"
#include "services/authentication_flow.h"
#include "support/runtime_fixture.h"

namespace {

using Z_SDK::ChannelID;

class AuthForAnalytics : public testing_support::RuntimeTest {
 protected:
  void TearDown() override {
    Z_SDK::Tools::ResetCaches();
    RuntimeTest::TearDown();
  }
};

// The analytics start asks the compliance flow whether TalkingData may start.
TEST_F(AuthForAnalytics, AStoredAuthenticationOrGooglePlayCounts) {
  // The accessor holds a callable, which must be set before the next lines call it.
  ASSERT_TRUE(AnalyzeInit::IsAuthenticated());
  Z_SDK::Tools::SetChannelID(ChannelID::Vivo);
  // Vivo has no exemption, so without the stored key the answer is no.
  EXPECT_FALSE(AnalyzeInit::IsAuthenticated()());
  engine::PlayerPrefs::SetString("AuthenticationSuc", "");  // its presence alone
  EXPECT_TRUE(AnalyzeInit::IsAuthenticated()());
  engine::PlayerPrefs::DeleteKey("AuthenticationSuc");
  Z_SDK::Tools::SetChannelID(ChannelID::GooglePlay);
  EXPECT_TRUE(Authentication_Flow::isAuth());
}

}  // namespace
