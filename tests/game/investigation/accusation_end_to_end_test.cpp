// An accusation played by taps from start to end on a small case (two
// verified guesses, two flows), started as the close-case tab starts it,
// with what it leaves in the save files.
#include <cstdlib>

#include "accusation_fixture.h"
#include "app/offscreen.h"
#include "game/investigation/case_ending.h"
#include "game/shell/mission_manager.h"
#include "game/state/file_manager.h"
#include "game/state/save_dictionary.h"

namespace investigation_testing {
namespace {

class AccusationEndToEndTest : public AccusationTest {
 protected:
  void SetUp() override {
    AccusationTest::SetUp();
    // Case 1 after its teaching close.
    GameDataManager::set_IsCloseCaseOK_1(true);
    GameDataManager::SaveOperationData("F1001", "1");
    GameDataManager::set_LastMission(0);
    SetFlows({Flow("F2001", "G2001"), Flow("F2002", "G2002")});
    Verified({"G2001", "G2002"});
    for (const char* id : {"S6023", "S6044", "S6045"}) Paragraph(id, {"C5001_1"});
  }
  // As the close-case tab does it.
  static void StartAsTheTab() {
    Window_CloseCase* w = Window_CloseCase::OpenWindow();
    ASSERT_NE(w, nullptr);
    w->StartCloseCase([](bool success) { CloseCaseResult(success); });
  }
  void Answer(const std::string& guess) {
    PlayChat();
    Seconds(2);
    Present(guess);
    Seconds(4);
    PlayChat();
  }
  // With ACCUSATION_SHOTS set to a folder, the screen at this step is saved
  // there (the README's pictures come from it).
  static void Shot(const std::string& name) {
    const char* folder = std::getenv("ACCUSATION_SHOTS");
    if (!folder) return;
    auto error = app::SaveScreenshot(std::string(folder) + "/" + name + ".png", 1136, 640);
    EXPECT_FALSE(error) << *error;
  }
  // The value on disk, not the one in memory.
  static std::string Saved(const std::string& key) {
    TextDictionary saved = SaveDictionaryFromJson(FileManager::ReadFile("Setting"));
    const std::string* v = saved.Find(key);
    return v ? *v : "";
  }
};

TEST_F(AccusationEndToEndTest, ASolvedAccusationAdvancesTheSavedProgress) {
  StartAsTheTab();
  PlayChat();
  Seconds(2);
  Shot("accusation_evidence");
  Present("G2001");
  Seconds(0.3 + 0.9);
  Shot("accusation_card");
  Seconds(3);
  PlayChat();
  Answer("G2002");
  // The solved sequence, then one tap through it.
  Seconds(1 + 3);
  ASSERT_TRUE(ShownAt(Win()->gameObject(), "CloseCaseSucAnim/Bg"));
  Shot("accusation_solved");
  PressAt("CloseCaseSucAnim/Bg");
  Seconds(2.5);
  EXPECT_EQ(Window_CloseCase::GetWindow(), nullptr);
  // The chapter's closing paragraphs, then the way back to the room.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(ChatOpen()) << i;
    TapToEnd();
    Frames(2);
  }
  Seconds(5);
  EXPECT_EQ(Saved("LastMission"), "1");
  EXPECT_EQ(Saved("Mission1Finish"), "1");
  EXPECT_EQ(Saved("OK_0"), "1");
  EXPECT_FALSE(MissionManager::Instance()->m_MissionNow) << "back in the detective room";
}

TEST_F(AccusationEndToEndTest, AFailedAccusationOffersTheReviveAndGivingUpKeepsTheProgress) {
  StartAsTheTab();
  Answer("G2002");
  ASSERT_TRUE(Shown("VideoGoPop"));
  Seconds(0.6);
  Shot("accusation_revive");
  EXPECT_TRUE(Shown("VideoGoPop/Pop/VideoBtn"));
  EXPECT_TRUE(Shown("VideoGoPop/Pop/GoldBtn"));
  PressAt("VideoGoPop/Pop/CloseBtn");
  Frames(2);
  EXPECT_EQ(Window_CloseCase::GetWindow(), nullptr);
  EXPECT_FALSE(ChatOpen());
  EXPECT_NE(Saved("LastMission"), "1");
  EXPECT_EQ(Saved("Mission1Finish"), "");
  EXPECT_TRUE(MissionManager::Instance()->m_MissionNow) << "still in the case";
}

}  // namespace
}  // namespace investigation_testing
