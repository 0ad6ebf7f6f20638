// Case 3's rooms: the courtyard's opening with the start animation of the
// fall (told once, the rating window once, a visit after a quit going on),
// the doors the night nurse's keys open, the super ward's way on, the
// corridor's roof door and reminder, the rain and the end panel.
#include <string>
#include <vector>

#include "case_scene_fixture.h"
#include "engine/animation.h"
#include "engine/game_object.h"
#include "game/investigation/case_ending.h"
#include "game/missions/mission3/m3_a_ward.h"
#include "game/missions/mission3/m3_corridor.h"
#include "game/missions/mission3/m3_end_anim.h"
#include "game/missions/mission3/m3_end_anim_panel.h"
#include "game/missions/mission3/m3_main_panel.h"
#include "game/missions/mission3/m3_roof.h"
#include "game/missions/mission3/m3_super_ward.h"
#include "game/missions/mission3/mission3.h"
#include "game/shell/mission_manager.h"
#include "game/shell/window_manager.h"
#include "game/state/guess_reason_map_data.h"

namespace investigation_testing {
namespace {

// Tests the rooms of case 3 on a scene whose root carries Mission3 and whose children carry the
// room panels. Progress lives in GameDataManager: a test writes flags, watched paragraphs, clues
// or reasoned maps, calls Build() so that the scene loads from them, then opens rooms and compares
// the words told and the objects shown. A further Build() in the same test stands for a restart,
// so only what was saved before it comes back. The start animation has a one-second clip whose
// event reports its end, so time must be stepped to get past it.
constexpr const char* kCase3Rooms = R"({
  "layout": "Case3Rooms",
  "root": {"name": "Case3Rooms", "components": [{"type": "Mission3", "m_Rain": "Rain",
    "m_AnalyzeOkItem": [{"m_ClueID": "13071", "m_ObjActiveTrue": ["过道/GoRoof"]}]}],
   "children": [
    {"name": "MainPanel", "active": false, "components": [{"type": "M3MainPanel",
      "m_OperationName": "M3MainPanelOk", "m_OpenChatID": "S6101",
      "m_ObjActiveFalse": ["MainPanel/Figure"], "m_StartAnim": "MainPanel/StartAnim:M3StartAnim",
      "m_ShowGoDieGirl": "MainPanel/Body", "m_ShowGoRoom": "MainPanel/GoRoom",
      "m_NarrativePanel": "MainPanel/Narrative:M3NarrativePanel", "m_Rain": "MainPanel/Rain"}],
     "children": [{"name": "Figure"}, {"name": "Body", "active": false},
      {"name": "GoRoom", "active": false}, {"name": "Rain", "active": false},
      {"name": "StartAnim", "active": false, "components": [
        {"type": "Animation", "clip": "Fall", "playAutomatically": false, "clips": [
          {"name": "Fall", "length": 1, "events": [{"time": 1, "method": "AnimationFinish"}]}]},
        {"type": "M3StartAnim", "m_Animation": "MainPanel/StartAnim:Animation",
         "m_ShowObj": "MainPanel/Body"}]},
      {"name": "Narrative", "active": false, "components": [{"type": "Image"},
        {"type": "M3NarrativePanel", "m_BtnObj": "MainPanel/Narrative:Image"}]}]},
    {"name": "过道", "active": false, "components": [{"type": "M3Corridor",
      "m_OperationName": "M3CorridorOk", "m_OpenChatID": "S6102", "m_Rain": "Rain"}],
     "children": [{"name": "GoRoof", "active": false}]},
    {"name": "M3SuperWard", "active": false, "components": [{"type": "M3SuperWard",
      "m_OperationName": "M3SuperWardOk", "m_OpenChatID": "S6106",
      "m_GoRoomA_Obj": "M3SuperWard/GoRoomA", "m_Back_Obj": "M3SuperWard/Btn_Back",
      "m_Panels": ["CloseUp:PanelBase"]}],
     "children": [{"name": "GoRoomA", "active": false}, {"name": "Btn_Back", "active": false}]},
    {"name": "CloseUp", "active": false, "components": [{"type": "PanelBase"}]},
    {"name": "M3_A_Ward", "active": false, "components": [{"type": "M3_A_Ward",
      "m_OperationName": "M3AWardOk", "m_OpenChatID": "S6118"}]},
    {"name": "M3Infirmary", "active": false, "components": [{"type": "M3Infirmary",
      "m_OperationName": "M3InfirmaryOk", "m_OpenChatID": "S6117"}]},
    {"name": "M3Roof", "active": false, "components": [{"type": "M3Roof",
      "m_OperationName": "M3RoofOk", "m_OpenChatID": "S6119"}],
     "children": [{"name": "Btn_Back", "components": [{"type": "Image"},
       {"type": "Button", "onClick": [{"target": "M3Roof:M3Roof", "method": "Btn_Close"}]}]}]},
    {"name": "PanelEnd1", "active": false, "components": [{"type": "M3EndAnimPanel",
      "m_EndAnim": "PanelEnd1/EndAnim:M3EndAnim"}],
     "children": [{"name": "EndAnim", "components": [{"type": "M3EndAnim"}]}]},
    {"name": "Rain"}]}
})";

// The six clues of the super ward. "1324" stands last and is the one held back until the end of
// the search. "1303", which the tests add later, is deliberately not in the list.
const std::vector<std::string> kWardClues = {"1301", "1302", "1305", "1306", "1321", "1324"};

class Case3RoomsTest : public CaseSceneTest {
 protected:
  // Build() comes last, because the scene takes its state from the saves written before it.
  void SetUp() override {
    CaseSceneTest::SetUp();
    for (const char* id : {"S6101", "S6102", "S6103", "S6106", "S6117", "S6118", "S6119", "S6122",
                           "S6125", "S6133", "SS2014"})
      Paragraph(id, {"C5001_2"});
    // The courtyard's narrative is over: its opening step comes at once.
    GameDataManager::SaveOperationData("M3NarrativePanel", "1");
    // Starts each test as not yet rated, since the rating window is expected only then.
    GameDataManager::set_IsAppraise(false);
    Build();
  }
  // Build() made the manager refer to this scene's mission. The reference is dropped before the
  // base class tears down, and skipped if the manager is already gone.
  void TearDown() override {
    if (MissionManager* manager = MissionManager::Instance()) manager->m_MissionNow = {};
    CaseSceneTest::TearDown();
  }
  // The scene built again, as a restart loads the case from its saves.
  void Build() {
    BuildScene(kCase3Rooms, "Case3Rooms");
    // Each build creates a new Mission3, so the manager has to be pointed at it again; otherwise
    // it would keep the mission of the scene before.
    MissionManager::Instance()->m_MissionNow = engine::Ref<MissionBase>(Case());
  }
  Mission3* Case() const { return root->GetComponent<Mission3>(); }
  template <class T>
  T* Panel(const std::string& name) const {
    return root->FindChild(name)->GetComponent<T>();
  }
  bool Active(const std::string& path) const { return root->FindChild(path)->activeSelf(); }
  // Gives an empty string when no dialogue is open, so comparing with "" checks for silence
  // without touching Chat().
  static std::string Playing() { return ChatOpen() ? Chat()->m_ParagraphId : ""; }
  // A window that was never created counts as closed.
  static bool RatingOpen() {
    auto* w = WindowManager::Instance()->FindWindow(WindowName::Window_Appraise);
    return w && w->IsOpen;
  }
  // Does nothing when the window is closed, so the row that is already rated can call it too.
  static void CloseRating() {
    if (RatingOpen()) WindowManager::Instance()->CloseWindow(WindowName::Window_Appraise);
  }
  // The paragraphs told until none is left.
  std::vector<std::string> PlayThrough(int limit = 10) {
    std::vector<std::string> played;
    for (int i = 0; i < limit; ++i) {
      // 1.2 seconds is longer than the one-second clip. Without this wait the loop would stop
      // after "S6101" and miss "S6103", which comes only when the animation has ended.
      if (!ChatOpen()) Seconds(1.2);  // the start animation plays out between them
      // Still silent after the wait, so nothing more is coming. An empty result therefore also
      // rules out words that start within 1.2 seconds.
      if (!ChatOpen()) break;
      played.push_back(Playing());
      TapToEnd();
      Frames(1);
    }
    return played;
  }
  void OpenCorridor() {
    MissionManager::Instance()->OpenPanelNoAnim(Panel<PanelBase>("过道"), nullptr);
    TapToEnd();  // its opening words
    Frames(1);
  }
  // The map is added in either case. With verified false it is present but failed, which the
  // corridor treats differently from no map at all.
  static void VerifiedMap(const std::string& guess, bool verified) {
    auto item = std::make_shared<GuessReasonMapItem>();
    item->GusesID = guess;
    item->IsVerify = verified;
    GameDataManager::Instance().AddGuessMap(item);
  }
};

TEST_F(Case3RoomsTest, TheOpeningTellsTheFallOnceAndAsksForARatingOnceNeverOnceRated) {
  struct Case {
    const char* name;
    bool rated;
  };
  for (const Case& c : {Case{"not rated", false}, Case{"rated already", true}}) {
    SCOPED_TRACE(c.name);
    // Puts the opening back to untold for the second row. This must happen before Build(), or the
    // scene would load with the body already shown.
    GameDataManager::ClearSayChatData();
    GameDataManager::SaveData("M3MainPanelOk", "0");
    GameDataManager::SaveData("M3ShowGoDieGirl", "0");
    GameDataManager::set_IsAppraise(c.rated);
    Build();
    EXPECT_FALSE(Active("MainPanel/Body"));
    Panel<M3MainPanel>("MainPanel")->Open();
    EXPECT_TRUE(Active("MainPanel/Rain"));
    EXPECT_EQ(PlayThrough(), (std::vector<std::string>{"S6101", "S6103"}));
    // The window follows the words only when the player has not rated yet; the rest of the opening
    // is the same in both rows.
    EXPECT_EQ(RatingOpen(), !c.rated);
    EXPECT_TRUE(Watched("S6101"));
    EXPECT_EQ(GameDataManager::GetData("M3MainPanelOk", "0"), "1");
    EXPECT_TRUE(GameDataManager::GetOperationData("M3ShowGoDieGirl"));
    EXPECT_TRUE(Active("MainPanel/Body"));
    EXPECT_FALSE(Active("MainPanel/Figure"));
    // Closed before the reload, so that the later check can only see a newly opened window.
    CloseRating();

    // Loaded again: the courtyard as it was left, no words, no rating window.
    Build();
    EXPECT_TRUE(Active("MainPanel/Body"));
    EXPECT_FALSE(Active("MainPanel/Figure"));
    Panel<M3MainPanel>("MainPanel")->Open();
    EXPECT_TRUE(PlayThrough().empty());
    EXPECT_FALSE(RatingOpen());
  }
}

TEST_F(Case3RoomsTest, AVisitAfterAQuitDuringTheStartAnimationPlaysTheOpeningAgainButTheFallOnce) {
  auto* main = Panel<M3MainPanel>("MainPanel");
  main->Open();
  ASSERT_EQ(Playing(), "S6101");
  TapToEnd();
  Frames(1);
  // Just one frame after the words, so the one-second clip is still running when the scene is
  // built again.
  EXPECT_TRUE(Active("MainPanel/StartAnim")) << "the animation plays";
  // Quit while it plays: nothing of the opening is kept.
  Build();
  // "S6101" was read to its end, but it is not kept as watched until the whole opening is over.
  // That is why the next visit starts from the beginning.
  EXPECT_FALSE(Watched("S6101"));
  EXPECT_EQ(GameDataManager::GetData("M3MainPanelOk", "0"), "0");
  Panel<M3MainPanel>("MainPanel")->Open();
  EXPECT_EQ(PlayThrough(), (std::vector<std::string>{"S6101", "S6103"}));
  EXPECT_TRUE(RatingOpen());
  EXPECT_EQ(GameDataManager::GetData("M3MainPanelOk", "0"), "1");
}

TEST_F(Case3RoomsTest, AVisitAfterTheFallWasToldGoesOnWithoutTellingItAgain) {
  // Quit after "S6103" ended but before the opening was marked done: the
  // next visit plays the opening and the animation, then goes on at once.
  GameDataManager::SaveWatchChatData("S6103");
  Panel<M3MainPanel>("MainPanel")->Open();
  // "S6103" is skipped because it is saved as watched, but the steps after it still run: the done
  // value, the body and the rating window are all checked below.
  EXPECT_EQ(PlayThrough(), (std::vector<std::string>{"S6101"}));
  EXPECT_FALSE(Active("MainPanel/StartAnim"));
  EXPECT_EQ(GameDataManager::GetData("M3MainPanelOk", "0"), "1");
  EXPECT_TRUE(Watched("S6101"));
  EXPECT_TRUE(RatingOpen());
  EXPECT_TRUE(Active("MainPanel/Body"));
  EXPECT_TRUE(GameDataManager::GetOperationData("M3ShowGoDieGirl"));
  CloseRating();
  Build();
  Panel<M3MainPanel>("MainPanel")->Open();
  EXPECT_TRUE(PlayThrough().empty()) << "settled for good";
}

TEST_F(Case3RoomsTest, TheCourtyardShowsTheWayInOnceItsFlagIsSet) {
  GameDataManager::SaveData("M3MainPanelOk", "1");
  GameDataManager::SaveOperationData("M3ShowGoDieGirl", "1");
  Build();
  EXPECT_TRUE(Active("MainPanel/Body"));
  EXPECT_FALSE(Active("MainPanel/GoRoom"));
  // The way in has its own flag, apart from the two that mark the opening as over. The scene is
  // built again so that the load picks it up.
  GameDataManager::SaveOperationData("M3ShowGoRoom", "1");
  Build();
  EXPECT_TRUE(Active("MainPanel/GoRoom"));
}

TEST_F(Case3RoomsTest, TheStairDoorAndWardAStayLockedUntilTheNurseHandsOverHerKeys) {
  struct Case {
    const char* name;
    bool keys;
  };
  // The courtyard's opening is over.
  GameDataManager::SaveWatchChatData("S6101");
  // With the opening done, going back down to the courtyard starts no words that would upset the
  // silence expected below.
  GameDataManager::SaveData("M3MainPanelOk", "1");
  for (const Case& c : {Case{"before the keys", false}, Case{"with the keys", true}}) {
    SCOPED_TRACE(c.name);
    // Written in both rows and before Build(), so each scene loads with the row's own state.
    GameDataManager::SaveData("ChatS6123Ok", c.keys ? "1" : "0");
    Build();
    OpenCorridor();
    auto* corridor = Panel<M3Corridor>("过道");
    EXPECT_FALSE(Active("Rain")) << "no rain indoors";

    // Ward A's door, from the corridor (and from the super ward alike).
    Panel<M3_A_Ward>("M3_A_Ward")->Btn_Open();
    Frames(2);
    // With the keys the ward opens and tells its own m_OpenChatID, "S6118". Without them it stays
    // shut and "S6122" is told.
    EXPECT_EQ(Playing(), c.keys ? "S6118" : "S6122");
    EXPECT_EQ(Active("M3_A_Ward"), c.keys);
    TapToEnd();
    Frames(1);
    // Ward A is closed again, so that the stair door is tried from the corridor.
    if (c.keys) Panel<PanelBase>("M3_A_Ward")->Btn_Close();
    Frames(2);

    // The stair door back down to the courtyard.
    corridor->Btn_Back();
    Frames(2);
    // The same refusal, "S6122", is expected a second time within the row, so it is not told only
    // once. With the keys the player leaves without a word.
    EXPECT_EQ(Playing(), c.keys ? "" : "S6122");
    TapToEnd();
    // Leaves time for the panels to change over. After it just one of the corridor and the
    // courtyard is active, and the rain goes with the courtyard.
    Seconds(0.5);
    EXPECT_EQ(Active("过道"), !c.keys);
    EXPECT_EQ(Active("MainPanel"), c.keys);
    EXPECT_EQ(Active("Rain"), c.keys) << "the rain again outside";
  }
}

TEST_F(Case3RoomsTest, TheSuperWardSearchedBeforeTheLoadShowsItsWayOnAtOnceWithoutItsWords) {
  // Found in an earlier run of the game, which said so then.
  GameDataManager::SaveOperationData("SuperWardClueAll", "1");
  // The flag is saved before the clues are granted, so the sixth clue arrives with the search
  // already marked as announced.
  GameDataManager::Instance().AddClues(kWardClues);
  Build();
  EXPECT_TRUE(Active("M3SuperWard/GoRoomA"));
  EXPECT_TRUE(Active("M3SuperWard/Btn_Back"));
  EXPECT_FALSE(ChatOpen());
  // Later clues found elsewhere start nothing either.
  GameDataManager::Instance().AddClues({"1303"});
  Frames(2);
  EXPECT_FALSE(ChatOpen());
}

TEST_F(Case3RoomsTest, TheSixthClueOfTheSuperWardSaysSoOncePutsAwayItsCloseUpsAndShowsTheWayOn) {
  auto* manager = MissionManager::Instance();
  manager->OpenPanelNoAnim(Panel<PanelBase>("M3SuperWard"), nullptr);
  TapToEnd();
  // CloseUp is listed in the super ward's m_Panels, and it has to be open now for its later
  // closing to mean anything.
  manager->OpenPanelNoAnim(Panel<PanelBase>("CloseUp"), nullptr);
  Frames(1);
  // Grants the first five, "1301" to "1321", one at a time. Writing i + 1 < size() leaves out the
  // last without subtracting from an unsigned size.
  for (size_t i = 0; i + 1 < kWardClues.size(); ++i)
    GameDataManager::Instance().AddClues({kWardClues[i]});
  Frames(2);
  EXPECT_FALSE(ChatOpen());
  EXPECT_FALSE(Active("M3SuperWard/Btn_Back")) << "no way out before the search is done";
  GameDataManager::Instance().AddClues({kWardClues.back()});
  Frames(2);
  ASSERT_EQ(Playing(), "S6125");
  TapToEnd();
  // The way on is shown as soon as the words end, while the close-up is still open.
  EXPECT_TRUE(Active("M3SuperWard/GoRoomA"));
  EXPECT_TRUE(Active("M3SuperWard/Btn_Back"));
  EXPECT_TRUE(Active("CloseUp")) << "put away behind the black screen";
  // The close-up goes a little later, so its end is waited for. The super ward itself must stay
  // open.
  ASSERT_TRUE(StepUntil([&] { return !Active("CloseUp"); }, 3));
  EXPECT_TRUE(Active("M3SuperWard"));
  EXPECT_TRUE(GameDataManager::GetOperationData("SuperWardClueAll"));
  GameDataManager::Instance().AddClues({"1303"});
  Frames(2);
  EXPECT_FALSE(ChatOpen()) << "said once";
}

TEST_F(Case3RoomsTest, TheCorridorOpensTheRoofOnceTheKeyIsReadAndRemindsOfTheRoofUntilThen) {
  struct Case {
    const char* name;
    int g3001;  // -1 no map, 0 not verified, 1 verified
    bool g3005;
    bool keyRead;
    bool reminder;
  };
  // "G3001" decides whenever its map exists: verified gives the reminder, failed gives none, even
  // with "G3005" verified, as in the third row. "G3005" counts only when there is no "G3001" map,
  // as in the fourth. The last row has both verified, but the key has been read, so nothing is
  // said.
  const Case cases[] = {
      {"nothing reasoned", -1, false, false, false},
      {"she did not jump", 1, false, false, true},
      {"that map failed, the meeting verified", 0, true, false, false},
      {"only the meeting reasoned", -1, true, false, true},
      {"the roof key read", 1, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameDataManager::ClearSayChatData();
    // Must come after the clear, which also forgets the reminder told in an earlier row. With
    // "S6102" watched, the corridor's opening words cannot be mistaken for the reminder.
    GameDataManager::SaveWatchChatData("S6102");
    // Fresh map data for each row; a "G3001" map kept from an earlier row would decide the rows
    // that expect none.
    GameDataManager::missonGRMapData = std::make_shared<GuessReasonMapData>();
    // -1 adds no map, 0 adds a failed one and 1 a verified one.
    if (c.g3001 >= 0) VerifiedMap("G3001", c.g3001 == 1);
    if (c.g3005) VerifiedMap("G3005", true);
    GameDataManager::Instance().AddClues({"1307"});
    // Written as 0 too, so each row sets its own state. The clue was granted on the line above, so
    // its record exists.
    GameDataManager::Instance().GetMissionClue("1307")->StateAnalyze = c.keyRead ? 1 : 0;
    Build();
    MissionManager::Instance()->OpenPanelNoAnim(Panel<PanelBase>("过道"), nullptr);
    Frames(1);
    EXPECT_EQ(Playing(), c.reminder ? "SS2014" : "");
    EXPECT_EQ(Active("过道/GoRoof"), c.keyRead);
    TapToEnd();
    Frames(1);
    // Said once.
    Panel<PanelBase>("过道")->Close();
    Panel<PanelBase>("过道")->Open();
    EXPECT_FALSE(ChatOpen());
  }
}

TEST_F(Case3RoomsTest, EachRoomRecordsItsFirstVisitAndTheRoofClosesThroughItsButton) {
  for (const char* room : {"M3SuperWard", "M3_A_Ward", "M3Infirmary", "M3Roof"}) {
    SCOPED_TRACE(room);
    // The visit is saved under the room's object name, such as "M3Roof", which is not its
    // m_OperationName, "M3RoofOk".
    EXPECT_FALSE(GameDataManager::GetOperationData(room));
    MissionManager::Instance()->OpenPanelNoAnim(Panel<PanelBase>(room), nullptr);
    TapToEnd();
    Frames(1);
    EXPECT_TRUE(GameDataManager::GetOperationData(room));
  }
  // Goes through the button's onClick entry in the scene, so the link to Btn_Close is tested as
  // well as the method.
  Press(root, "M3Roof/Btn_Back");
  Seconds(0.5);
  EXPECT_FALSE(Active("M3Roof"));
}

TEST_F(Case3RoomsTest, TheSolvedCaseStopsTheRainAndTheEndPanelLeavesAfterItsLastWords) {
  // Checked first because the next line calls it; the scene must have set this hook when it was
  // built.
  ASSERT_TRUE(CaseEnding().HideRain);
  CaseEnding().HideRain();
  EXPECT_FALSE(Active("Rain"));
  auto* end = Panel<M3EndAnimPanel>("PanelEnd1");
  MissionManager::Instance()->OpenPanelNoAnim(end, nullptr);
  EXPECT_FALSE(end->IsTouchGo);
  // EndAnim has no clip in this scene, so its end is called by hand. IsTouchGo is false on opening
  // and while "S6133" is told, and turns true only after the last words.
  Panel<M3EndAnim>("PanelEnd1/EndAnim")->AnimEnd();
  ASSERT_EQ(Playing(), "S6133");
  EXPECT_FALSE(end->IsTouchGo) << "not before the words end";
  TapToEnd();
  EXPECT_TRUE(end->IsTouchGo);
}

}  // namespace
}  // namespace investigation_testing
