// The SDK layer reads the state store through the hooks the store installs.
#include <gtest/gtest.h>

#include "core/get_server_time.h"
#include "core/zelkor_tools_time.h"
#include "sdk/game_analysis.h"
#include "sdk/talking_data_ga.h"
#include "state_fixture.h"

namespace {

class SdkStateHooks : public state_testing::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    TalkingDataGA::Reset();
  }
  void TearDown() override {
    TalkingDataGA::Reset();
    StateTest::TearDown();
  }
  int LevelEvents() {
    int n = 0;
    for (auto& e : TalkingDataGA::eventCache) n += e.eventId == "玩家当前等级";
    return n;
  }
};

TEST_F(SdkStateHooks, UserLevelIsReportedOnceAndKeptInTheSettingRecord) {
  GameDataManager::Init();
  GameAnalysis::SetUserLevel(3);
  GameAnalysis::SetUserLevel(3);
  EXPECT_EQ(LevelEvents(), 1);
  EXPECT_TRUE(GameDataManager::GetSetttingData("UserLevel3", false));
  EXPECT_NE(SettingOnDisk().find("UserLevel3"), std::string::npos);
  // A later run reads the flag from the save and reports nothing.
  GameDataManager::ResetForTests();
  GameDataManager::Init();
  TalkingDataGA::Reset();
  GameAnalysis::SetUserLevel(3);
  EXPECT_EQ(LevelEvents(), 0);
}

TEST_F(SdkStateHooks, GameClockStartsFromTheStoredBase) {
  GameDataManager::ServerTime = 1700000000;
  Frames(1, 2.5);
  EXPECT_EQ(Zelkor::SDK::Tools::Timestamp(),
            1700000000 + Z_SDK::GetServerTime::SecondsSinceStart());
}

}  // namespace
