// The rooms of cases 5 to 10 play their opening paragraphs as a chain that
// resumes where it was left and completes the room once its last paragraph
// was heard; case 6's rooms put their flashlight away when they close.
#include <string>
#include <vector>

#include "case_layout_fixture.h"
#include "chat_fixture.h"
#include "engine/game_object.h"
#include "game/missions/mission5/m5_panel_base.h"
#include "game/missions/mission6/m6_panel_base.h"
#include "game/shell/ui_root.h"

namespace investigation_testing {
namespace {

// The tests load these two rooms, open them and follow the dialogue frame by frame. Both rooms are
// used through OpeningListPanel, which plays the list m_OpenChatID and sets the done-value that
// switches the After and Before objects. What was heard is saved outside the scene, so a closed
// room or a new load picks up from there.
constexpr const char* kOpeningRooms = R"({
  "layout": "OpeningRooms",
  "root": {"name": "OpeningRooms", "children": [
    {"name": "Room", "active": false, "components": [{"type": "M6PanelBase",
      "m_OperationName": "M6TestRoom", "m_OpenChatID": ["SA", "SB", "SC"],
      "m_ObjActiveTrue": ["Room/After"], "m_ObjActiveFalse": ["Room/Before"],
      "m_FlashlightObj": "Room/Lens"}],
     "children": [{"name": "After", "active": false}, {"name": "Before"}, {"name": "Lens"}]},
    {"name": "Quiet", "active": false, "components": [{"type": "M5PanelBase",
      "m_OperationName": "M5Quiet", "m_ObjActiveTrue": ["Quiet/After"]}],
     "children": [{"name": "After", "active": false}]}]}
})";

class OpeningListPanelTest : public ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    for (const char* id : {"SA", "SB", "SC"}) Paragraph(id, {"C5001_2"});
  }
  void Load() {
    rooms.Load(kOpeningRooms, "OpeningRooms");
    ASSERT_NE(rooms.root, nullptr);
    root = rooms.root;
    room = rooms.At<M6PanelBase>("Room");
    quiet = rooms.At<M5PanelBase>("Quiet");
  }
  bool Done(OpeningListPanel* p) { return p->m_Value() == "1"; }
  // Both lists must have been applied: After shown and Before hidden.
  bool AfterState() {
    return root->FindChild("Room/After")->activeSelf() &&
           !root->FindChild("Room/Before")->activeSelf();
  }

  CaseLayout rooms;
  engine::GameObject* root = nullptr;
  M6PanelBase* room = nullptr;
  M5PanelBase* quiet = nullptr;
};

TEST_F(OpeningListPanelTest, ARoomWithoutOpeningParagraphsIsDoneOnItsFirstOpening) {
  Load();
  quiet->Open();
  // With an empty list there is no last paragraph to wait for, so the room is done within Open()
  // itself.
  EXPECT_TRUE(Done(quiet));
  EXPECT_TRUE(root->FindChild("Quiet/After")->activeSelf());
  EXPECT_FALSE(ChatOpen());
}

TEST_F(OpeningListPanelTest, TheChainPlaysInOrderAfterItsDelayAndCompletesTheRoom) {
  Load();
  room->Open();
  // For both checks to hold around a delay of 0.45 s, five frames must be shorter than it and 35
  // longer, so a frame has to last between about 13 and 90 ms.
  Frames(5);
  EXPECT_FALSE(ChatOpen()) << "the chain waits 0.45 s";
  Frames(30);
  for (const char* id : {"SA", "SB", "SC"}) {
    ASSERT_TRUE(ChatOpen()) << id;
    EXPECT_EQ(Chat()->m_ParagraphId, id);
    // Still not done while SC plays; only its end completes the room.
    EXPECT_FALSE(Done(room));
    TapToEnd();
    Frames(2);
  }
  EXPECT_TRUE(Watched("SC"));
  EXPECT_TRUE(Done(room));
  EXPECT_TRUE(AfterState());
  // Later loads show the after-state at once.
  engine::DestroyImmediate(root);
  // The old scene is gone by now and the room is not opened again, so the after-state can come
  // only from loading.
  Load();
  EXPECT_TRUE(AfterState());
}

TEST_F(OpeningListPanelTest, AReopenedRoomGoesOnAfterTheLastHeardParagraph) {
  Load();
  room->Open();
  Frames(30);
  TapToEnd();  // SA heard
  Frames(2);
  ASSERT_TRUE(ChatOpen());
  // Closed, not tapped to its end, so SB does not count as watched.
  Chat()->Close();  // left in the middle of SB
  Frames(2);
  room->Close();
  room->Open();
  Frames(30);
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "SB");
  // The index counts from zero in [SA, SB, SC], so 1 is SB.
  EXPECT_EQ(room->ChatIndex(), 1);
}

TEST_F(OpeningListPanelTest, ALastParagraphHeardInAnEarlierRunCompletesAtOnce) {
  // Only the last paragraph is marked. The room looks at that one alone to decide whether its
  // chain is over.
  GameDataManager::SaveWatchChatData("SC");
  Load();
  room->Open();
  EXPECT_TRUE(Done(room));
  EXPECT_TRUE(AfterState());
  // Well past the delay of the chain, so a paragraph still to come would have started.
  Frames(60);
  EXPECT_FALSE(ChatOpen()) << "SA and SB were never heard, yet nothing plays";
  EXPECT_FALSE(Watched("SA"));
}

TEST_F(OpeningListPanelTest, ClosingACase6RoomPutsItsLensAndItsHintAway) {
  Load();
  room->Open();
  // The hint is shown first, even if with no text, so that Close() has something to put away.
  UIRoot::Instance()->ShowRightBottomText("");
  room->Close();
  EXPECT_FALSE(root->FindChild("Room/Lens")->activeSelf());
  EXPECT_FALSE(UIRoot::Instance()->m_RightBottomText->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace investigation_testing
