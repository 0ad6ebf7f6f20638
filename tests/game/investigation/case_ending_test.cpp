// What follows an accusation: a won case moves the saved progress on (or
// leaves it to the case's own ending), a lost one changes only the music.
#include "game/investigation/case_ending.h"

#include "chat_fixture.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"

namespace investigation_testing {
namespace {

// Fixture that swaps the shared CaseEnding() hooks for recorders, so a test can check which
// hand-overs an ending makes and in what order. Hook calls go to calls and paragraph ids to
// played; the two lists are separate, so the order between a hook and a paragraph is not recorded.
class CaseEndingTest : public ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    // Each id gets a one-line paragraph, so an ending that starts one of them has something to
    // play and PlayChats can tap it through.
    for (const char* id : {"S6009", "S6023", "S6044", "S6045", "SA1056", "SA5019", "SA6020",
                           "SA7017", "SA8017", "SA9017", "SA10023"})
      Paragraph(id, {"C5001_1"});
    // The hooks in place are copied before being overwritten. CaseEnding() hands out a reference
    // that outlives the test, so TearDown has to put this copy back.
    installed = CaseEnding();
    auto& hooks = CaseEnding();
    hooks.ClearRolePanel = [this] { calls.push_back("ClearRolePanel"); };
    hooks.GuideCloseWindow = [this](CaseEndingHooks::Action then) {
      calls.push_back("GuideCloseWindow");
      // The continuation runs at once, standing in for the window being closed. Without this call
      // the steps after it, such as ShowStTip1 in case 1, would never be recorded.
      then();
    };
    hooks.ShowStTip = [this](int i) { calls.push_back("ShowStTip" + std::to_string(i)); };
    hooks.StartPortGame = [this] { calls.push_back("StartPortGame"); };
    hooks.StartFinale = [this] { calls.push_back("StartFinale"); };
  }
  void TearDown() override {
    CaseEnding() = installed;
    ChatTest::TearDown();
  }
  static void InCase(MissionName m) { MissionManager::nowMissionName = m; }
  // Plays every paragraph that the ending starts, noting each.
  void PlayChats(int limit = 8) {
    // An ending may chain paragraphs, so the loop goes on while a new one is playing. The id is
    // noted before the taps because the dialogue may hold the next id afterwards; limit stops a
    // chain that never ends.
    for (int i = 0; i < limit && ChatOpen() && Chat()->m_IsBegin; ++i) {
      played.push_back(Chat()->m_ParagraphId);
      TapToEnd();
      Frames(1);
    }
  }
  static std::string Music() { return SoundManager::Instance()->m_NowPlayBgName; }
  void SettleMusic() {
    // The condition is never true, so this steps the whole 0.5 and gives a music change time to
    // take effect before Music() is read.
    StepUntil([] { return false; }, 0.5);
  }
  CaseEndingHooks installed;
  std::vector<std::string> calls;
  std::vector<std::string> played;
};

// LastMission counts from zero while the setting keys count from one: it is 1 while case 2 is
// played, becomes 2 on the win, and the key written is Mission2Finish.
TEST_F(CaseEndingTest, WinningCaseTwoFromItsIndexAdvancesToTheNextAndFinishesIt) {
  InCase(MissionName::Mission2);
  GameDataManager::set_LastMission(1);
  CloseCaseResult(true);
  EXPECT_EQ(GameDataManager::LastMission(), 2);
  EXPECT_EQ(GameDataManager::GetSetttingData("Mission2Finish", ""), "1");
  EXPECT_EQ(GameDataManager::GetSetttingData("LastMission", ""), "2")
      << "stored, not only in memory";
  EXPECT_EQ(calls.front(), "ClearRolePanel");
  PlayChats();
  EXPECT_EQ(played, std::vector<std::string>{"SA1056"});
}

TEST_F(CaseEndingTest, CasesFourAndTenLeaveTheAdvanceToTheirOwnEndings) {
  struct Case {
    MissionName mission;
    const char* handOver;
  };
  for (Case c : {Case{MissionName::Mission4, "StartPortGame"},
                 Case{MissionName::Mission10, "StartFinale"}}) {
    SCOPED_TRACE(c.handOver);
    calls.clear();
    // The index is one below the case number: Mission4 gives 3, so the finish key read below is
    // Mission4Finish. Progress starts at that same index, the state in which case 2 does advance,
    // so an unchanged value shows that the step was held back.
    const int index = static_cast<int>(c.mission);
    InCase(c.mission);
    GameDataManager::set_LastMission(index);
    CloseCaseResult(true);
    PlayChats();
    EXPECT_EQ(GameDataManager::LastMission(), index);
    EXPECT_EQ(
        GameDataManager::GetSetttingData("Mission" + std::to_string(index + 1) + "Finish", ""), "");
    // The hand-over has to be the last hook called, checked once the paragraphs have been tapped
    // through.
    EXPECT_EQ(calls.back(), c.handOver);
  }
  // The two wins are remembered in different stores: case 4 as a setting, case 10 as operation
  // data. Code that asks for either must read the matching one.
  EXPECT_EQ(GameDataManager::GetSetttingData("Mission4CloseCaseOk", ""), "1");
  EXPECT_TRUE(GameDataManager::GetOperationData("Mission10CloseCaseOk"));
}

TEST_F(CaseEndingTest, CaseOneFirstWinIsTheTutorialAndTheSecondTheRealClose) {
  InCase(MissionName::Mission1);
  GameDataManager::set_LastMission(0);
  CloseCaseResult(true);
  PlayChats();
  EXPECT_EQ(played, std::vector<std::string>{"S6009"});
  EXPECT_EQ(GameDataManager::LastMission(), 0) << "the tutorial close does not advance";
  EXPECT_TRUE(GameDataManager::GetOperationData("F1001"));
  EXPECT_EQ(calls, (std::vector<std::string>{"ClearRolePanel", "GuideCloseWindow", "ShowStTip1"}));

  // The second win builds on what the first one saved, so no state is reset here. Only played is
  // emptied; calls still holds the first win's entries and is not compared again.
  played.clear();
  CloseCaseResult(true);
  PlayChats();
  EXPECT_EQ(GameDataManager::LastMission(), 1);
  EXPECT_EQ(GameDataManager::GetSetttingData("Mission1Finish", ""), "1");
  EXPECT_EQ(played, (std::vector<std::string>{"S6023", "S6044", "S6045"}));
}

TEST_F(CaseEndingTest, CaseOneTeachingWinShowsTheStreetsSecondStageMarker) {
  // This test needs the real StageObject hook, so the recorders are taken out again before the
  // case opens.
  CaseEnding() = installed;
  bool shown = false;
  MissionManager::Instance()->OpenMission(MissionName::Mission1, [&] { shown = true; });
  ASSERT_TRUE(StepUntil([&] { return shown; }, 5));
  CloseCaseResult(true);
  PlayChats();
  EXPECT_TRUE(GameDataManager::GetOperationData("M1_1st"));
  // The hook may be unset; marker is then null and the assertion below ends the test before it is
  // dereferenced.
  auto* marker = installed.StageObject ? installed.StageObject(1) : nullptr;
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->gameObject()->activeSelf());
}

TEST_F(CaseEndingTest, ALostCaseChangesOnlyTheMusic) {
  struct Case {
    MissionName mission;
    bool dying;
  };
  for (Case c : {Case{MissionName::Mission6, false}, Case{MissionName::Mission5, true},
                 Case{MissionName::Mission4, true}, Case{MissionName::Mission9, false}}) {
    SCOPED_TRACE(static_cast<int>(c.mission) + 1);
    // The music is stopped for each row so that a track left by the row before cannot pass for the
    // right one: cases 5 and 4 follow each other and both expect dierole_s.
    SoundManager::Instance()->StopBGM();
    InCase(c.mission);
    GameDataManager::set_LastMission(static_cast<int>(c.mission));
    CloseCaseResult(false);
    SettleMusic();
    EXPECT_EQ(Music(), c.dying ? "dierole_s" : "start_s");
    EXPECT_EQ(GameDataManager::LastMission(), static_cast<int>(c.mission));
    EXPECT_FALSE(ChatOpen());
  }
}

TEST_F(CaseEndingTest, CaseOneLostTurnsGrimOnlyAfterItsVictimIsFound) {
  InCase(MissionName::Mission1);
  CloseCaseResult(false);
  SettleMusic();
  EXPECT_EQ(Music(), "start_s");
  // The watched paragraph S6011 is the one thing changed between the two losses, so it alone turns
  // the track from start_s to dierole_s.
  GameDataManager::SaveWatchChatData("S6011");
  CloseCaseResult(false);
  SettleMusic();
  EXPECT_EQ(Music(), "dierole_s");
}

}  // namespace
}  // namespace investigation_testing
