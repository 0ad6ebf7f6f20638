// The detective room's beat into case 9: the phone rings, the watchman's
// call and the detective's word after it, then the hand on the file and the
// flag that settles the room; a call left in the middle rings again.
#include "engine/game_object.h"
#include "game/shell/ui_root.h"
#include "room_fixture.h"

namespace investigation_testing {
namespace {

class Case9RoomBeatTest : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    GameDataManager::SaveGuideData("GuideOK");
    for (const char* id : {"S9001", "S9002"}) Paragraph(id, {"C5001_2"});
  }
  void Enter() {
    UIRoot::Instance()->HideWeakGuide();
    RoomTest::Enter(8);
  }
  static bool Ringing() { return Hub()->IsRingBell && Hub()->m_RingBell->activeSelf(); }
  static bool PhoneButton() { return Hub()->m_OpnePhoenBtnObj->activeSelf(); }
  static bool Hand() { return UIRoot::Instance()->m_WeakGuide->activeSelf(); }
  static bool Started() { return GameDataManager::GetGuideData("M9Start", false); }
  std::string Heard() {
    const std::string id = ChatOpen() ? Chat()->m_ParagraphId : "";
    TapToEnd();
    Frames(2);
    return id;
  }
};

TEST_F(Case9RoomBeatTest, TheWatchmansCallLeadsToTheFileAndSettlesTheRoom) {
  Enter();
  EXPECT_TRUE(Ringing());
  EXPECT_TRUE(PhoneButton());
  EXPECT_FALSE(ChatOpen()) << "the room waits for the player to answer";
  Hub()->Btn_PhoneClick();
  EXPECT_FALSE(Hub()->m_RingBell->activeSelf());
  EXPECT_EQ(Heard(), "S9001");
  EXPECT_FALSE(PhoneButton()) << "put down, its button hidden";
  EXPECT_FALSE(Started());
  EXPECT_EQ(Heard(), "S9002");
  EXPECT_TRUE(Started());
  EXPECT_TRUE(Hand());
  // The call's words may be heard again: they are not kept as watched.
  EXPECT_FALSE(Watched("S9001"));
  EXPECT_FALSE(Watched("S9002"));
  Enter();
  EXPECT_FALSE(Ringing()) << "settled";
  EXPECT_FALSE(PhoneButton());
  EXPECT_FALSE(ChatOpen());
}

TEST_F(Case9RoomBeatTest, ACallLeftInTheMiddleRingsAgain) {
  Enter();
  Hub()->Btn_PhoneClick();
  ASSERT_TRUE(ChatOpen());
  Chat()->Close();  // the game left during the call
  Frames(2);
  EXPECT_FALSE(Started());
  Enter();
  EXPECT_TRUE(Ringing());
  EXPECT_TRUE(PhoneButton());
}

}  // namespace
}  // namespace investigation_testing
