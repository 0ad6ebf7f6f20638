// Case 1's second room: the hand-over back to the street starts only once
// its fourteen clues are held and the key one is asked, and only once; the
// first room's opening and the receipt's close-up say their words once.
#include <algorithm>
#include <string>
#include <vector>

#include "case_layout_fixture.h"
#include "chat_fixture.h"
#include "engine/game_object.h"
#include "game/missions/mission1/m1_1127_panel.h"
#include "game/missions/mission1/m1_room_panel.h"
#include "game/missions/mission1/m2_room2_panel.h"
#include "game/shell/mission_manager.h"
#include "game/shell/mission_manager_ex.h"
#include "game/shell/ui_root.h"
#include "game/shell/widgets/app_const.h"

namespace investigation_testing {
namespace {

// Tests the rooms of case 1 on a small scene read from this JSON. Each test writes clues and flags
// straight into GameDataManager, opens a panel or calls its method, then checks which paragraph
// Chat() is telling and which named objects are active. The saved data is shared by the rows of a
// table, so the looping test clears it before each row. Dialogue is run to its end with TapToEnd
// and followed by a few frames, because panels react after the last words.
constexpr const char* kCase1Rooms = R"({
  "layout": "Case1Rooms",
  "root": {"name": "Case1Rooms", "children": [
    {"name": "MainPanel", "active": false, "components": [{"type": "M1MainPanel",
      "m_StObj": ["MainPanel/St0", "MainPanel/St1", "MainPanel/St2"]}],
     "children": [{"name": "St0", "active": false}, {"name": "St1", "active": false},
                  {"name": "St2", "active": false}]},
    {"name": "RoomPanel_2st", "active": false, "components": [{"type": "M2Room2Panel",
      "m_BackBtn": "RoomPanel_2st/Btn_Back"}],
     "children": [{"name": "Btn_Back", "active": false}]},
    {"name": "RoomPanel_3st", "active": false, "components": [{"type": "M1RoomPanel",
      "m_BackBtn": "RoomPanel_3st/Btn_Back"}],
     "children": [{"name": "Btn_Back", "active": false}, {"name": "Clue1103Trigger"}]},
    {"name": "Panel1127", "active": false, "components": [{"type": "M1_1127Panel"}]}]}
})";

// Order matters here. "1114" is the key clue whose StateAsk is tested, and "1126" stands last, so
// it is the one held back when a test needs thirteen of the fourteen.
const std::vector<std::string> kRoomClues = {"1109", "1110", "1111", "1112", "1113",
                                             "1114", "1118", "1119", "1120", "1121",
                                             "1122", "1123", "1124", "1126"};

class Case1RoomsTest : public ChatTest {
 protected:
  // The paragraphs are registered before the layout is loaded. If loading fails, ASSERT_NE leaves
  // SetUp early and the test body is not run, so room is not used while null.
  void SetUp() override {
    ChatTest::SetUp();
    for (const char* id : {"S6153", "S6020", "S6005", "S6022"}) Paragraph(id, {"C5001_2"});
    rooms.Load(kCase1Rooms, "Case1Rooms");
    ASSERT_NE(rooms.root, nullptr);
    root = rooms.root;
    room = rooms.At<M2Room2Panel>("RoomPanel_2st");
  }
  // Grants the clues one by one, as hotspots do.
  static void Grant(const std::vector<std::string>& ids) {
    for (const auto& id : ids) GameDataManager::Instance().AddClues({id});
  }
  // The clue must have been granted before, because its record is used without a null check.
  static void Ask(const std::string& id) {
    GameDataManager::Instance().GetMissionClue(id)->StateAsk = 1;
  }

  CaseLayout rooms;
  // Plain pointers into the scene held by rooms, set in SetUp and not deleted here.
  engine::GameObject* root = nullptr;
  M2Room2Panel* room = nullptr;
};

TEST_F(Case1RoomsTest, TheHandOverWaitsForEveryClueAndTheKeyQuestion) {
  // The first four flags are the row's input and handOver is the expected result. Each of the
  // first four rows spoils just one condition, so a hand-over there points at the condition that
  // was ignored.
  struct Case {
    const char* name;
    bool allClues;
    bool asked;
    bool s6020Watched;
    bool guideDone;
    bool handOver;
  };
  const Case cases[] = {
      {"one clue missing", false, true, false, false, false},
      {"key clue not asked", true, false, false, false, false},
      {"the later paragraph already seen", true, true, true, false, false},
      {"tutorial step already done", true, true, false, true, false},
      {"all held and asked", true, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows run on one scene and one set of saved data. Without these resets a flag, a watched
    // paragraph or a clue from one row would decide the next.
    GameDataManager::Instance().ClearGuide();
    GameDataManager::ClearSayChatData();
    GameDataManager::DeleteArrayData(AppConst::CluesTag, kRoomClues);
    for (const char* id : {"S6153", "S6020", "S6005", "S6022"}) Paragraph(id, {"C5001_2"});
    if (c.s6020Watched) GameDataManager::SaveWatchChatData("S6020");
    if (c.guideDone) GameDataManager::SaveGuideData("Guide_1st");
    // The key clue first, so every later grant checks with its ask state.
    Grant({"1114"});
    // Written as 0 as well as 1, so the row does not depend on an earlier state. The record exists
    // because "1114" was granted just before.
    GameDataManager::Instance().GetMissionClue("1114")->StateAsk = c.asked ? 1 : 0;
    std::vector<std::string> ids = kRoomClues;
    // "1114" is already held, so it is taken out and thirteen ids remain. With one clue missing,
    // pop_back then drops "1126", which leaves thirteen of the fourteen held in total.
    ids.erase(std::remove(ids.begin(), ids.end(), "1114"), ids.end());
    if (!c.allClues) ids.pop_back();
    Grant(ids);
    EXPECT_EQ(room->IsM1Room2PanleClueGetAll(), c.allClues);
    // If granting the clues has already opened a dialogue, the direct check is skipped, so a
    // hand-over counts whichever way it started.
    if (!ChatOpen()) room->Check1114ClueGuide();
    EXPECT_EQ(ChatOpen() && Chat()->m_ParagraphId == "S6153", c.handOver);
    // A dialogue left open would make ChatOpen() true in the next row and fail it for the wrong
    // reason.
    if (ChatOpen()) TapToEnd();
    Frames(1);
  }
}

TEST_F(Case1RoomsTest, TheLastClueFoundInTheRoomSendsThePlayerBackToTheStreetOnce) {
  MissionManager::Instance()->OpenPanelByNameNoAnim("RoomPanel_2st");
  Frames(1);
  // Stops one short of the end: thirteen clues, "1109" to "1124". "1114" is among them, which Ask
  // needs.
  Grant({kRoomClues.begin(), kRoomClues.end() - 1});
  Ask("1114");
  EXPECT_FALSE(ChatOpen());
  // The fourteenth clue alone sets it off, through the clue notification.
  Grant({kRoomClues.back()});
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6153");
  TapToEnd();
  Frames(2);
  EXPECT_TRUE(root->FindChild("RoomPanel_2st/Btn_Back")->activeSelf());
  EXPECT_TRUE(root->FindChild("RoomPanel_2st")->activeInHierarchy());
  // Once the tutorial step is done, later clues start nothing.
  GameDataManager::SaveGuideData("Guide_1st");
  room->Check1114ClueGuide();
  Grant({"1127"});
  EXPECT_FALSE(ChatOpen());
}

TEST_F(Case1RoomsTest, TheFirstRoomSpeaksOnlyOnItsFirstVisitAndShowsItsWayOutAfterTheFirstClose) {
  auto* first = root->FindChild("RoomPanel_3st")->GetComponent<M1RoomPanel>();
  first->Open();
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6005");
  TapToEnd();
  Frames(1);
  // Hearing the opening words is not enough to show the way out. It is expected only on the next
  // visit, after "F1001" is saved.
  EXPECT_FALSE(root->FindChild("RoomPanel_3st/Btn_Back")->activeSelf());
  first->Close();
  GameDataManager::SaveOperationData("F1001", "1");
  first->Open();
  Seconds(0.5);
  // Another dialogue may be open on this visit; only a repeat of "S6005" is a failure.
  EXPECT_FALSE(ChatOpen() && Chat()->m_ParagraphId == "S6005");
  EXPECT_TRUE(root->FindChild("RoomPanel_3st/Btn_Back")->activeSelf());
}

TEST_F(Case1RoomsTest, LeavingTheReceiptCloseUpExplainsItOnlyOnceItIsHeld) {
  auto* closeUp = root->FindChild("Panel1127")->GetComponent<M1_1127Panel>();
  closeUp->Open();
  closeUp->Btn_Back();
  Seconds(1);
  EXPECT_FALSE(ChatOpen()) << "nothing said without the receipt";
  EXPECT_FALSE(root->FindChild("Panel1127")->activeSelf());
  Grant({"1127"});
  closeUp->Open();
  closeUp->Btn_Back();
  // The two waits add up to 0.5 seconds: silence at 0.3, words by 0.5. The one-second waits in
  // this test are longer than that, so their silence is not just a check made too early.
  Seconds(0.3);
  EXPECT_FALSE(ChatOpen()) << "a short pause first";
  Seconds(0.2);
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6022");
  TapToEnd();
  Frames(1);
  closeUp->Open();
  closeUp->Btn_Back();
  Seconds(1);
  EXPECT_FALSE(ChatOpen()) << "said once";
}

TEST_F(Case1RoomsTest, TheStoreroomKeepsItsWayOutAfterTheHandOverWhenEnteredAgain) {
  for (const char* id : {"S6011", "S60140"}) Paragraph(id, {"C5001_2"});
  GameDataManager::SaveWatchChatData("S6011");
  auto* back = root->FindChild("RoomPanel_2st/Btn_Back");
  room->Open();
  Frames(1);
  EXPECT_FALSE(back->activeSelf()) << "no way out before the room is searched";
  room->Close();
  // Hidden by hand, so that seeing it later proves the second Open showed it. No clue is granted
  // in this test, so the button then rests on the saved guide flag and not on the clues held.
  back->SetActive(false);
  // As after a restart: the hand-over happened in an earlier run.
  GameDataManager::SaveGuideData("Guide_1st");
  room->Open();
  Frames(1);
  EXPECT_TRUE(back->activeSelf());
}

}  // namespace
}  // namespace investigation_testing
