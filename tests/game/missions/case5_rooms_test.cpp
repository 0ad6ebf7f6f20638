// Case 5's rooms: the opening animation's flag is set before the tap, the
// ward opens over the hall until its nine clues are found and then sends
// the player back to the office once (in a replay, back to the hall), the
// hall's own words start later than a room's, the left wing's six clues
// are announced once, and the guard room's record viewer steps both ways
// round, even with one record or none.
#include <memory>
#include <string>
#include <vector>

#include "case_layout_fixture.h"
#include "chat_fixture.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/text.h"
#include "game/investigation/detective_room_panel.h"
#include "game/missions/mission5/m5_camera_panel.h"
#include "game/missions/mission5/m5_hospital_panel.h"
#include "game/missions/mission5/m5_main_panel.h"
#include "game/missions/mission5/m5_start_anim.h"
#include "game/shell/init_panel.h"
#include "game/shell/mission_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/widgets/progress_bar.h"
#include "game/shell/window_common.h"
#include "game/state/language_manager.h"

namespace investigation_testing {
namespace {

// The three viewers differ in their number of records: none, one and three. All three records of
// Camera3 start active, so opening the viewer has to hide two of them itself.
constexpr const char* kCase5Rooms = R"({
  "layout": "Case5Rooms",
  "root": {"name": "Case5Rooms", "children": [
    {"name": "MainPanel", "active": false, "components": [{"type": "M5MainPanel",
      "m_OperationName": "M5MainPanel", "m_OpenChatID": ["SH1", "SH2"],
      "m_ObjActiveTrue": ["MainPanel/Doors"], "m_M5HospitalPanel": "HospitalPanel",
      "m_StartAnimPanel": "MainPanel/StartAnimPanel"}],
     "children": [
      {"name": "Doors", "active": false},
      {"name": "StartAnimPanel", "active": false, "components": [{"type": "M5StartAnimPanel"},
        {"type": "M5StartAnim", "m_ClickObj": "MainPanel/StartAnimPanel/Click",
         "m_StartAnimPanel": "MainPanel/StartAnimPanel"}],
       "children": [{"name": "Click", "active": false}]}]},
    {"name": "HospitalPanel", "active": false, "components": [{"type": "M5HospitalPanel",
      "m_OperationName": "M5HospitalPanel", "m_OpenChatID": ["SW1"]}]},
    {"name": "Camera0", "active": false, "components": [{"type": "M5CameraPanel",
      "m_OperationName": "M5Camera0", "m_VideoNameText": "Camera0/Name",
      "m_ProgressBar": "Camera0/Bar"}],
     "children": [{"name": "Name", "components": [{"type": "Text"}]},
                  {"name": "Bar", "components": [{"type": "ProgressBar"}]}]},
    {"name": "Camera1", "active": false, "components": [{"type": "M5CameraPanel",
      "m_OperationName": "M5Camera1", "mPeoples": ["Camera1/R1"],
      "m_VideoNameText": "Camera1/Name", "m_ProgressBar": "Camera1/Bar"}],
     "children": [{"name": "R1", "active": false, "components": [{"type": "Image"}]},
                  {"name": "Name", "components": [{"type": "Text"}]},
                  {"name": "Bar", "components": [{"type": "ProgressBar"}]}]},
    {"name": "Camera3", "active": false, "components": [{"type": "M5CameraPanel",
      "m_OperationName": "M5Camera3", "mPeoples": ["Camera3/R1", "Camera3/R2", "Camera3/R3"],
      "m_VideoNameText": "Camera3/Name", "m_ProgressBar": "Camera3/Bar"}],
     "children": [{"name": "R1", "components": [{"type": "Image"}]},
                  {"name": "R2", "components": [{"type": "Image"}]},
                  {"name": "R3", "components": [{"type": "Image"}]},
                  {"name": "Name", "components": [{"type": "Text"}]},
                  {"name": "Bar", "components": [{"type": "ProgressBar"}]}]}]}
})";

// The two lists do not overlap, so a clue from one can serve as a clue that must not count for the
// other.
const std::vector<std::string> kWardClues = {"1501", "1502", "1503", "1504", "1505",
                                             "1506", "1507", "1508", "1509"};
const std::vector<std::string> kLeftWingClues = {"1519", "1520", "1521", "1522", "1523", "1524"};

// Load builds the rooms from the layout, and Reload stands for quitting and coming back with only
// the saved data. A test sets its flags before Load, so that the rooms find them when they are
// built.
class Case5RoomsTest : public ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    // The case's values are read back from its file only once the first
    // tutorial is over, as for a player who reached case 5.
    GameDataManager::SaveGuideData("GuideOK");
    GameDataManager::set_LastMission(4);
    Enter(false);
    for (const char* id : {"SH1", "SH2", "SW1", "S6167", "S6176"}) Paragraph(id, {"C5001_2"});
    auto& data = GameDataManager::Instance();
    for (const auto& ids : {kWardClues, kLeftWingClues})
      for (const auto& id : ids) {
        // Each id gets a row in the clue table. Name and description are the same for all of them,
        // as the tests look only at which ids are held.
        auto row = std::make_shared<Clue>();
        row->ID = id;
        row->NameID = "CN1001";
        row->AnalyzeOrAsk = 1;
        row->DescribeID = "CD1001A;CD1001B";
        data.clues->AddClue(row);
      }
  }
  void TearDown() override {
    // The flag sits on a shared instance and would leak into the next test. TearDown also runs
    // after a fatal assertion, so it is lowered there.
    GameDataManager::Instance().isCaseBackGame = false;
    ChatTest::TearDown();
  }
  // Case 5's slot read from its files, as entering the case reads it.
  static void Enter(bool replay) {
    // The replay flag is set before the slot is read, so the reading already knows which kind of
    // run it is.
    GameDataManager::Instance().isCaseBackGame = replay;
    // The index counts from zero: 4 goes with Mission5.
    GameDataManager::InitMissinData(4);
    MissionManager::nowMissionName = MissionName::Mission5;
  }
  void Load() {
    rooms.Load(kCase5Rooms, "Case5Rooms");
    ASSERT_NE(rooms.root, nullptr);
    root = rooms.root;
    main = rooms.At<M5MainPanel>("MainPanel");
    ward = rooms.At<M5HospitalPanel>("HospitalPanel");
    anim = rooms.At<M5StartAnim>("MainPanel/StartAnimPanel");
  }
  // The game quits and the case is entered again from its saves.
  void Reload() {
    // The old tree is destroyed before the new one loads. Load then refreshes root, main, ward and
    // anim, but a pointer a test fetched for itself is dead after this call.
    engine::DestroyImmediate(root);
    Frames(1);
    // The current flag is passed back in, so a reload in a replay stays a replay.
    Enter(GameDataManager::Instance().isCaseBackGame);
    Load();
  }
  static void Grant(const std::vector<std::string>& ids) {
    for (const auto& id : ids) GameDataManager::Instance().AddClues({id});
  }
  // A HUD that was never created and one that is closed both count as not open.
  static bool HudOpen() { return Window_Common::GetWindow() && Window_Common::GetWindow()->IsOpen; }
  bool Active(const std::string& path) const { return root->FindChild(path)->activeSelf(); }
  std::string Playing() const { return ChatOpen() ? Chat()->m_ParagraphId : ""; }

  CaseLayout rooms;
  engine::GameObject* root = nullptr;
  M5MainPanel* main = nullptr;
  M5HospitalPanel* ward = nullptr;
  M5StartAnim* anim = nullptr;
};

TEST_F(Case5RoomsTest, TheFirstVisitShowsTheAnimationWithoutTheHud) {
  Load();
  // The HUD is opened first, so finding it closed after Open shows that the hall closed it.
  Window_Common::OpenWindow();
  main->Open();
  EXPECT_TRUE(main->IsOpen);
  EXPECT_TRUE(Active("MainPanel/StartAnimPanel"));
  EXPECT_FALSE(HudOpen());
  EXPECT_FALSE(ward->IsOpen);
  // The tap fades to black, then the hall opens and the ward over it.
  anim->AnimEnd();
  EXPECT_TRUE(Active("MainPanel/StartAnimPanel/Click"));
  anim->Btn_Click();
  // One second is enough for the fade, the hall and the ward opening over it.
  Seconds(1);
  EXPECT_FALSE(Active("MainPanel/StartAnimPanel"));
  EXPECT_TRUE(ward->IsOpen);
  EXPECT_TRUE(HudOpen());
}

TEST_F(Case5RoomsTest, QuittingBetweenTheAnimationsEndAndTheTapResumesAtTheHall) {
  Load();
  main->Open();
  anim->AnimEnd();
  // The flag is saved by the animation's end. The tap never happens in this test, so nothing else
  // can have written it.
  EXPECT_TRUE(GameDataManager::GetOperationData("M5StartAnimPanel"));
  Reload();
  main->Open();
  EXPECT_TRUE(main->IsOpen);
  EXPECT_FALSE(Active("MainPanel/StartAnimPanel"));
  EXPECT_TRUE(HudOpen());
  EXPECT_TRUE(ward->IsOpen);
}

TEST_F(Case5RoomsTest, EnteringAgainBeforeTheWardIsDoneOpensTheWardEachTime) {
  GameDataManager::SaveOperationData("M5StartAnimPanel", "1");
  Load();
  for (size_t visit = 0; visit < 3; ++visit) {
    SCOPED_TRACE(visit);
    main->Open();
    EXPECT_TRUE(ward->IsOpen);
    EXPECT_TRUE(ward->gameObject()->activeSelf());
    EXPECT_FALSE(Active("MainPanel/Doors")) << "the hall's own words wait for the ward";
    // Forty frames let the ward's delayed words begin; without the wait, silence on the later
    // visits would prove nothing.
    Frames(40);
    // The ward's words the first time only.
    ASSERT_EQ(Playing(), visit == 0 ? "SW1" : "");
    TapToEnd();
    // One clue is found per visit, so at most two of the nine are held when the ward is last
    // opened, and it stays unfinished throughout.
    Grant({kWardClues[visit]});
    Reload();
  }
}

TEST_F(Case5RoomsTest, TheWardsCheckFiresOnceWhenTheNinthClueIsFound) {
  GameDataManager::SaveOperationData("M5StartAnimPanel", "1");
  // With the ward's own words already heard, any paragraph that appears must come from the clue
  // check.
  GameDataManager::SaveWatchChatData("SW1");
  Load();
  main->Open();
  // Eight of the nine must neither speak nor save the flag.
  Grant({kWardClues.begin(), kWardClues.end() - 1});
  EXPECT_EQ(Playing(), "");
  EXPECT_FALSE(GameDataManager::GetOperationData("M5Role1DiePanelClueGetAll"));
  Grant({kWardClues.back()});
  EXPECT_EQ(Playing(), "S6167");
  EXPECT_TRUE(GameDataManager::GetOperationData("M5Role1DiePanelClueGetAll"));
  EXPECT_TRUE(GameDataManager::GetGuideData("M5Start", false));
  Chat()->Close();
  Frames(2);
  // Later clues, and the ward opened with its value "1", say nothing more.
  Grant({kLeftWingClues[0]});
  ward->Close();
  // Opening the ward again with everything found gives the check another chance to fire, and it
  // must not take it.
  ward->Open();
  EXPECT_EQ(ward->m_Value(), "1");
  EXPECT_EQ(Playing(), "");
}

TEST_F(Case5RoomsTest, TheWardsLastWordsLeadBackToTheOfficeButInAReplayToTheHall) {
  for (bool replay : {false, true}) {
    SCOPED_TRACE(replay ? "replay" : "the case");
    // S6167 was heard in the first round and has to count as unheard in the second. The paragraphs
    // are then defined again.
    GameDataManager::ClearSayChatData();
    for (const char* id : {"SH1", "SH2", "SW1", "S6167"}) Paragraph(id, {"C5001_2"});
    // The first round ends in the detective's room. Left open, its panel would satisfy the wait
    // below at once in the replay.
    InitPanel::Instance()->m_DetectivePanel->Close();
    Enter(replay);
    GameDataManager::SaveOperationData("M5StartAnimPanel", "1");
    GameDataManager::SaveWatchChatData("SW1");
    Load();
    main->Open();
    Grant(kWardClues);
    ASSERT_EQ(Playing(), "S6167");
    TapToEnd();
    // In the replay this wait is expected to run out, which shows that the office never opens and
    // gives the hall time to begin its words.
    const bool inTheRoom =
        StepUntil([] { return InitPanel::Instance()->m_DetectivePanel->IsOpen; }, 8);
    EXPECT_EQ(inTheRoom, !replay);
    if (replay) {
      EXPECT_FALSE(ward->IsOpen);
      EXPECT_TRUE(main->IsOpen);
      EXPECT_EQ(Playing(), "SH1") << "the hall's words, as on a second visit";
      EXPECT_TRUE(GameDataManager::GetWatchChatData("S6167"));
    } else {
      EXPECT_EQ(UIRoot::Instance()->m_LoadText->text(), LanguageManager::GetText("1550"));
    }
    if (ChatOpen()) Chat()->Close();
    // The rooms are torn down before the next round loads its own, so that two halls never react
    // to the same clues.
    engine::DestroyImmediate(root);
    Frames(2);
  }
}

TEST_F(Case5RoomsTest, TheHallsWordsStartLaterThanARoomsAndThenShowItsDoors) {
  GameDataManager::SaveOperationData("M5StartAnimPanel", "1");
  // With both flags set, neither the animation nor the ward stands before the hall, and its own
  // words can start.
  GameDataManager::SaveOperationData("M5Role1DiePanelClueGetAll", "1");
  Load();
  main->Open();
  EXPECT_FALSE(ward->IsOpen);
  EXPECT_TRUE(HudOpen());
  Seconds(0.6);
  EXPECT_EQ(Playing(), "") << "a room would have started by now";
  // The hall is silent at 0.6 s and has begun by 0.9 s, so its delay lies between the two.
  Seconds(0.3);
  // The two ids play one after the other, and the value and the doors are read only after the
  // second has ended.
  for (const char* id : {"SH1", "SH2"}) {
    ASSERT_EQ(Playing(), id);
    TapToEnd();
    Frames(2);
  }
  EXPECT_EQ(main->m_Value(), "1");
  EXPECT_TRUE(Active("MainPanel/Doors"));
}

TEST_F(Case5RoomsTest, TheLeftWingsSixCluesAreAnnouncedOnce) {
  GameDataManager::SaveOperationData("M5StartAnimPanel", "1");
  GameDataManager::SaveOperationData("M5Role1DiePanelClueGetAll", "1");
  // SH2 is the later of the hall's two paragraphs; marking it as heard keeps the hall's own words
  // out of the way.
  GameDataManager::SaveWatchChatData("SH2");
  Load();
  // The hall has not been opened yet, so the count must be kept while it is closed.
  Grant({kLeftWingClues.begin(), kLeftWingClues.end() - 1});
  EXPECT_EQ(Playing(), "");
  // The last one found while the hall is closed counts as well.
  Grant({kLeftWingClues.back()});
  EXPECT_EQ(Playing(), "S6176");
  EXPECT_TRUE(GameDataManager::GetOperationData("M5LeftRoomClueGetAll"));
  TapToEnd();
  Frames(2);
  // Opening the hall and then finding a clue are two further occasions for the check, and neither
  // may repeat the announcement.
  main->Open();
  Grant({kWardClues[0]});
  EXPECT_EQ(Playing(), "");
}

TEST_F(Case5RoomsTest, TheHallChecksTheLeftWingAtOnceWhenItsWordsWereHeard) {
  GameDataManager::SaveOperationData("M5StartAnimPanel", "1");
  GameDataManager::SaveOperationData("M5Role1DiePanelClueGetAll", "1");
  GameDataManager::SaveWatchChatData("SH2");
  // Clues held before the hall's check ever ran (an older save).
  for (const auto& id : kLeftWingClues) GameDataManager::Instance().AddClue(id, true);
  // Loading comes after the clues are added, so the hall cannot have noticed them arriving and
  // must count them when it opens.
  Load();
  main->Open();
  EXPECT_EQ(main->m_Value(), "1");
  EXPECT_EQ(Playing(), "S6176");
}

// The viewer's records, their number and bar, after each step.
struct Viewer {
  // Both pointers must name the same viewer: the panel gives the records, and root is where its
  // Name and Bar children are looked up.
  M5CameraPanel* panel;
  engine::GameObject* root;
  std::string name() const { return root->FindChild("Name")->GetComponent<engine::Text>()->text(); }
  float bar() const { return root->FindChild("Bar")->GetComponent<ProgressBar>()->Value(); }
  std::vector<bool> shown() const {
    std::vector<bool> v;
    // The switches keep the records' order, so a single true at place i means that record i + 1 is
    // shown.
    for (auto& r : panel->mPeoples) v.push_back(r->gameObject()->activeSelf());
    return v;
  }
};

TEST_F(Case5RoomsTest, TheRecordViewerStepsBothWaysRound) {
  Load();
  Viewer v{root->FindChild("Camera3")->GetComponent<M5CameraPanel>(), root->FindChild("Camera3")};
  v.panel->Open();
  EXPECT_EQ(v.name(), "[RECORD 1]");
  EXPECT_EQ(v.shown(), (std::vector<bool>{true, false, false}));
  // The bar shows (index + 1) / count: 1/3 at the first of three records, 2/3 at the second and
  // 3/3 at the last.
  EXPECT_FLOAT_EQ(v.bar(), 1.0f / 3);
  // Stepping back from index 0 must wrap to 2 and not reach -1.
  v.panel->Btn_Prev();  // from the first to the last
  EXPECT_EQ(v.name(), "[RECORD 3]");
  EXPECT_EQ(v.shown(), (std::vector<bool>{false, false, true}));
  EXPECT_FLOAT_EQ(v.bar(), 1.0f);
  v.panel->Btn_Next();  // from the last to the first
  EXPECT_EQ(v.panel->Index(), 0);
  v.panel->Btn_Next();
  EXPECT_EQ(v.name(), "[RECORD 2]");
  EXPECT_FLOAT_EQ(v.bar(), 2.0f / 3);
  // The viewer reopens at the record last shown.
  v.panel->Close();
  v.panel->Open();
  // Closing keeps the index, and opening applies it to the records again, so name and picture
  // still agree.
  EXPECT_EQ(v.name(), "[RECORD 2]");
  EXPECT_EQ(v.shown(), (std::vector<bool>{false, true, false}));
}

TEST_F(Case5RoomsTest, WithOneRecordTheViewerStaysOnItWithTheBarFull) {
  Load();
  Viewer v{root->FindChild("Camera1")->GetComponent<M5CameraPanel>(), root->FindChild("Camera1")};
  v.panel->Open();
  // Each pass checks first and steps afterwards, so the second pass sees the result of a step
  // forward and the third that of a step back. Both wrap from 0 to 0.
  for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(v.panel->Index(), 0);
    EXPECT_EQ(v.name(), "[RECORD 1]");
    EXPECT_EQ(v.shown(), (std::vector<bool>{true}));
    // With one record the share is 1/1, so the bar is full from the start.
    EXPECT_FLOAT_EQ(v.bar(), 1.0f);
    step % 2 ? v.panel->Btn_Prev() : v.panel->Btn_Next();
  }
}

TEST_F(Case5RoomsTest, AViewerWithoutRecordsDoesNothingAndLeavesTheBarEmpty) {
  Load();
  Viewer v{root->FindChild("Camera0")->GetComponent<M5CameraPanel>(), root->FindChild("Camera0")};
  v.panel->Open();
  // With no records there is no index to wrap to and no count to divide by, so both steps must
  // leave the index at 0, the name empty and the bar at 0.
  v.panel->Btn_Next();
  v.panel->Btn_Prev();
  EXPECT_EQ(v.panel->Index(), 0);
  EXPECT_EQ(v.name(), "");
  EXPECT_FLOAT_EQ(v.bar(), 0.0f);
}

}  // namespace
}  // namespace investigation_testing
