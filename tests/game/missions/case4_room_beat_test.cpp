// The detective room's beat into case 4: the case file on the desk, its
// words once before the case and once between its halves, the hand on the
// file; nothing more in between.
#include "engine/game_object.h"
#include "game/shell/ui_root.h"
#include "room_fixture.h"

namespace investigation_testing {
namespace {

class Case4RoomBeatTest : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    GameDataManager::SaveGuideData("GuideOK");
    // S6135 belongs before the case and S6145 between its halves; one line each is enough to tell
    // them apart.
    for (const char* id : {"S6135", "S6145"}) Paragraph(id, {"C5001_2"});
  }
  void Enter() {
    // A hand left over from the previous step would fail the check that none shows during the
    // words.
    UIRoot::Instance()->HideWeakGuide();
    RoomTest::Enter(3);
  }
  static bool Hand() { return UIRoot::Instance()->m_WeakGuide->activeSelf(); }
  std::string Playing() { return ChatOpen() ? Chat()->m_ParagraphId : ""; }
};

TEST_F(Case4RoomBeatTest, TheFileSpeaksOnceBeforeTheCaseAndOnceBetweenItsHalves) {
  struct Step {
    const char* name;
    bool m4Start, s6144;
    const char* playing;
  };
  // The steps build on each other: saved flags and heard paragraphs carry over, so the second and
  // fifth rows are silent only because the row before each one spoke.
  const Step steps[] = {
      {"after case 3", false, false, "S6135"},
      {"again before the case", false, false, ""},
      {"the first half begun, not over", true, false, ""},
      {"the first half over", true, true, "S6145"},
      {"again before the second half", true, true, ""},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    if (s.m4Start) GameDataManager::SaveGuideData("M4Start");
    if (s.s6144) GameDataManager::SaveWatchChatData("S6144");
    // Set to true before each entry, so that finding it false afterwards proves the entry itself
    // changed it.
    GameDataManager::Instance().IsRole2Main = true;
    Enter();
    EXPECT_FALSE(GameDataManager::Instance().IsRole2Main) << "the room is the detective's";
    EXPECT_TRUE(Hub()->m_M4FileObj->activeSelf()) << "the case file lies on the desk";
    EXPECT_EQ(Playing(), s.playing);
    if (!ChatOpen()) {
      // With nothing to say there is no hand either; it appears only once words have been tapped
      // through.
      EXPECT_FALSE(Hand());
      continue;
    }
    EXPECT_FALSE(Hand()) << "not during the words";
    TapToEnd();
    Frames(2);
    EXPECT_TRUE(Hand()) << "then the hand on the file";
  }
}

}  // namespace
}  // namespace investigation_testing
