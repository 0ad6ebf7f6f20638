// Case 7's rooms: the body carried out of the tent's doorway (its words
// once, the way into the sleeping room, kept at later loads), the camp's
// words once the body was moved and the prayer hall seen, the coffin plate
// that tells the chest's code, and every room's try of the last clues' words.
#include <string>
#include <vector>

#include "case7_fixture.h"
#include "game/missions/common/case_beats.h"
#include "game/missions/mission7/m7_corpse_panel.h"
#include "game/missions/mission7/m7_main_panel.h"
#include "game/missions/mission7/m7_mima_say.h"
#include "game/missions/mission7/m7_prayer_room_panel.h"
#include "game/shell/sound_manager.h"
#include "game/shell/window_common.h"

namespace investigation_testing {
namespace {

// Walks through case 7's rooms in a JSON scene whose panels refer to each other by path, so
// leaving the body in one panel shows objects in two others. Progress is kept in the game data as
// watched paragraphs, flags and clues, not in the scene. Calling Load again therefore plays the
// part of a later start of the case. The tests open and close panels or press their buttons, then
// collect the dialogue with PlayAll and compare the paragraph ids in order.
constexpr const char* kCamp = R"({
  "layout": "Case7Camp",
  "root": {"name": "Case7Camp", "children": [
    {"name": "MainPanel", "active": false, "components": [{"type": "M7MainPanel",
      "m_OperationName": "M7MainPanel", "m_StartAnimPanel": "MainPanel/StartAnim"}],
     "children": [{"name": "StartAnim", "active": false}, {"name": "BodyOnTarp", "active": false}]},
    {"name": "TentRightPanel", "active": false, "components": [{"type": "M7TentRightPanel",
      "m_OperationName": "M7TentRightPanel"}],
     "children": [{"name": "BedRoomDoor", "active": false}]},
    {"name": "BedRoomPanel", "active": false, "components": [{"type": "M7BedRoomPanel",
      "m_OperationName": "M7BedRoomPanel", "m_ObjActiveTrue": ["", "BedRoomPanel/Notebook"]}],
     "children": [{"name": "Notebook", "active": false}]},
    {"name": "CorpsePanel", "active": false, "components": [{"type": "M7CorpsePanel",
      "m_OperationName": "M7CorpsePanel",
      "m_OutMoveShowObjs": ["TentRightPanel/BedRoomDoor", "MainPanel/BodyOnTarp"],
      "m_BedRoomPanel": "BedRoomPanel:M7BedRoomPanel"}]},
    {"name": "PrayerRoomPanel", "active": false, "components": [{"type": "M7PrayerRoomPanel",
      "m_OperationName": "M7PrayerRoomPanel"}]},
    {"name": "Plate", "components": [{"type": "M7MimaSay"}]}]}
})";

class Case7RoomsTest : public Case7Test {
 protected:
  // Called by the tests and not by SetUp, so that saved progress can be written before the scene
  // is built. It also points the three panel members at the new scene; before the first call they
  // are null.
  void Load() {
    BuildScene(kCamp, "Case7Camp");
    main = At("MainPanel")->GetComponent<M7MainPanel>();
    corpse = At("CorpsePanel")->GetComponent<M7CorpsePanel>();
    prayer = At("PrayerRoomPanel")->GetComponent<M7PrayerRoomPanel>();
  }
  // True only when both objects show, so a false result still allows one of them to be visible.
  bool MovedOutShown() const {
    return Active("TentRightPanel/BedRoomDoor") && Active("MainPanel/BodyOnTarp");
  }
  // Every paragraph played from now until none is left.
  std::vector<std::string> PlayAll(double seconds = 2) {
    std::vector<std::string> played;
    // Counts 60 passes to the second, so the default of 2 makes 120. It doesn't stop at the first
    // quiet frame, because a paragraph may open after a delay or follow another.
    for (int step = 0; step < seconds * 60; ++step) {
      if (ChatOpen()) played.push_back(PlayOne());
      Frames(1);
    }
    return played;
  }

  M7MainPanel* main = nullptr;
  M7CorpsePanel* corpse = nullptr;
  M7PrayerRoomPanel* prayer = nullptr;
  static std::string Music() { return SoundManager::Instance()->m_NowPlayBgName; }
};

TEST_F(Case7RoomsTest, LeavingTheBodyCarriesItOutOnceAndTheWayInStaysOpenAtLaterLoads) {
  Load();
  corpse->Open();
  corpse->Btn_CloseClick();
  EXPECT_FALSE(corpse->IsOpen);
  EXPECT_TRUE(Active("BedRoomPanel/Notebook")) << "what lay beyond shows at once";
  EXPECT_FALSE(MovedOutShown());
  // The door and the tarp were still hidden right after the click; by 0.42 s both show, with the
  // words yet to come.
  Seconds(0.42);
  EXPECT_TRUE(MovedOutShown());
  EXPECT_FALSE(ChatOpen());
  Seconds(0.1);
  EXPECT_EQ(PlayAll(), std::vector<std::string>{"S8007"});
  // The flag is kept beside the watched paragraph and marks the body as carried out.
  EXPECT_TRUE(case_beats::IsFlag("M7BedRoomPanelOut"));
  // Leaving it again says nothing more.
  corpse->Open();
  corpse->Btn_CloseClick();
  EXPECT_TRUE(PlayAll().empty());
  // The next load of the case shows the body moved out, before any visit.
  Load();
  // No panel has been opened since the reload, so these objects were shown from saved progress
  // alone.
  EXPECT_TRUE(MovedOutShown());
  EXPECT_TRUE(Active("BedRoomPanel/Notebook"));
}

TEST_F(Case7RoomsTest, TheCampSpeaksOfTheClayOnceTheBodyWasMovedAndTheHallSeen) {
  // Marks the drive up as seen; without it the camp's first opening would play that animation
  // instead of speaking.
  case_beats::Flag("M7StartAnimPanel");
  struct Case {
    const char* name;
    bool bodyMoved;
    std::vector<std::string> played;
  };
  for (const Case& c :
       {Case{"body still in the doorway", false, {}}, Case{"body moved", true, {"S8008"}}}) {
    SCOPED_TRACE(c.name);
    // Forgets the paragraphs heard so far, so the rows don't depend on each other.
    GameDataManager::ClearSayChatData();
    // S8007 is what plays when the body is carried out, so having it watched stands for the body
    // moved. It is saved before Load so the new scene starts from it.
    if (c.bodyMoved) GameDataManager::SaveWatchChatData("S8007");
    Load();
    // Starts from another track, so finding dierole_s below proves that opening the camp changed
    // the music.
    SoundManager::Instance()->PlayBGM("start_s", true);
    main->Open();
    EXPECT_TRUE(StepUntil([] { return Music() == "dierole_s"; }, 0.3)) << Music();
    // Opening and closing the hall is what counts as having seen it; the words are collected only
    // afterwards.
    prayer->Open();
    prayer->Btn_Close();
    EXPECT_FALSE(prayer->IsOpen);
    EXPECT_EQ(PlayAll(), c.played);
  }
  // Heard once: the hall and the camp say nothing more.
  main->Close();
  main->Open();
  prayer->Open();
  prayer->Btn_Close();
  EXPECT_TRUE(PlayAll().empty());
}

TEST_F(Case7RoomsTest, TheCampsFirstVisitPlaysTheDriveUpWithoutTheHudOrAnyWords) {
  Load();
  // Opened first, so that a closed HUD below is the work of the camp's opening.
  Window_Common::OpenWindow();
  main->Open();
  EXPECT_TRUE(main->IsOpen);
  EXPECT_TRUE(Active("MainPanel/StartAnim"));
  EXPECT_EQ(Window_Common::GetWindow() ? Window_Common::GetWindow()->IsOpen : false, false);
  EXPECT_TRUE(PlayAll().empty());
  EXPECT_NE(main->m_Value(), "1") << "the camp is done only after the drive";
}

TEST_F(Case7RoomsTest, ThePlateWorksOutTheCodeOnceThenOnlyRepeatsIt) {
  Load();
  auto* plate = At("Plate")->GetComponent<M7MimaSay>();
  plate->Btn_TextSay();
  // A single press yields both paragraphs, the second following without another press. Once S8012
  // has been heard, a press goes straight to S8013.
  EXPECT_EQ(PlayAll(), (std::vector<std::string>{"S8012", "S8013"}));
  plate->Btn_TextSay();
  EXPECT_EQ(PlayAll(), std::vector<std::string>{"S8013"});
}

TEST_F(Case7RoomsTest, EveryRoomTriesTheRopeAndGlovesWordsUntilHeard) {
  Paragraph("S8020", {"C5001_2"}, "", "");
  Load();
  auto& data = GameDataManager::Instance();
  Hold("1718");
  Hold("1719");
  // Both clues are analysed but only 1718 has been looked at, which leaves the unseen result of
  // 1719 as the one condition not met.
  for (const char* id : {"1718", "1719"}) {
    auto clue = data.GetMissionClue(id);
    clue->StateAnalyze = 1;
    clue->IsView = std::string(id) == "1718";
  }
  prayer->Open();
  EXPECT_TRUE(PlayAll().empty()) << "the gloves' result was not looked at";
  prayer->Close();
  data.GetMissionClue("1719")->IsView = true;
  // The words are tried when a room opens, so the hall is closed and opened again after the clue
  // changes.
  prayer->Open();
  EXPECT_EQ(PlayAll(), std::vector<std::string>{"S8020"});
  prayer->Close();
  prayer->Open();
  EXPECT_TRUE(PlayAll().empty());
}

}  // namespace
}  // namespace investigation_testing
