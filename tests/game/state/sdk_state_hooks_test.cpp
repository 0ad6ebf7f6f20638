// The SDK layer keeps its analytics once-flags in the state store.
#include <gtest/gtest.h>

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
    for (auto& e : TalkingDataGA::eventCache) n += e.eventID == "玩家当前等级";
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

}  // namespace
