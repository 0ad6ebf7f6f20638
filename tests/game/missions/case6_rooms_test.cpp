// Case 6's rooms on the shipped layout: the reminder for the last clue, the
// hall's resumed rules, the corridor's evening told on black, the bedroom's
// refused way back, the fog, the car's covering layer, the telephone after
// clue 1623, and the road's lamp buttons and introduction, whose three
// spots each lie over what they point at.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "case6_fixture.h"
#include "engine/canvas.h"
#include "engine/event_system.h"
#include "engine/rect_transform_utility.h"
#include "engine/text.h"
#include "game/investigation/game_factory.h"
#include "game/investigation/guide.h"
#include "game/investigation/lock_text_base.h"
#include "game/missions/mission6/m6_bed_room_panel.h"
#include "game/missions/mission6/m6_car_panel.h"
#include "game/missions/mission6/m6_corridor_panel.h"
#include "game/missions/mission6/m6_flashlight.h"
#include "game/missions/mission6/m6_fog_pop.h"
#include "game/missions/mission6/m6_main_panel.h"
#include "game/missions/mission6/m6_password_pop.h"
#include "game/missions/mission6/m6_road_panel.h"
#include "game/shell/window_common.h"
#include "game/state/language_manager.h"

namespace investigation_testing {
namespace {

// Reads the whole layout file into one string. ZK_SOURCE_DIR is a string macro from the build, so
// the path does not depend on the working directory. A file that cannot be opened raises no error
// here: the result is simply empty.
std::string ShippedLayout() {
  std::ifstream in(std::string(ZK_SOURCE_DIR) + "/content/bundles/mission6prefabs/Mission6.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class Case6RoomsTest : public Case6Test {
 protected:
  // Builds the case anew, as a reload does. It clears no saved data itself, so watched paragraphs,
  // operation flags and clues set before the call decide how the new scene starts. Panel pointers
  // taken before a second call belong to the old scene and must be fetched again.
  void Build() {
    // Pop-ups opened before live in the pop-up layer: gone with the case.
    MissionManager::Instance()->CloseAllPop();
    MissionManager::Instance()->ClearAll();
    BuildScene(ShippedLayout(), "Mission6");
    // Needs the new root: OpenAsCase looks for the Mission6 component on it.
    OpenAsCase();
  }
  // The name must exist under root, because the found object is dereferenced without a check. A
  // missing component gives null instead.
  template <class T>
  T* Panel(const std::string& name) {
    return root->FindChild(name)->GetComponent<T>();
  }
  M6CorridorPanel* Corridor() { return Panel<M6CorridorPanel>("M6走廊Panel"); }
  M6BedRoomPanel* Bedroom() { return Panel<M6BedRoomPanel>("M6卧室Panel"); }
  M6RoadPanel* Road() { return Panel<M6RoadPanel>("M6河边Panel"); }
  M6MainPanel* Main() { return Panel<M6MainPanel>("MainPanel"); }
  // Gives the clue and then sets its analysis state outright, so the outcome does not rest on the
  // state AddClue leaves. The ASSERT needs a void function and ends only this helper, not the
  // calling test.
  static void HoldClue(const char* id, bool analysed) {
    auto& data = GameDataManager::Instance();
    data.AddClue(id, true);
    auto clue = data.GetMissionClue(id);
    ASSERT_NE(clue, nullptr) << id;
    clue->StateAnalyze = analysed ? 1 : 0;
  }
  // A pop-up's part: opened, it lives in the pop-up layer.
  static bool PopShows(PopBase* pop, const std::string& path) {
    // Searched from the pop-up itself: Active looks under root, where an opened pop-up no longer
    // is.
    engine::GameObject* o = pop->gameObject()->FindChild(path);
    return o && o->activeInHierarchy();
  }
  static bool SpotShown() {
    Guide* guide = Guide::Instance();
    return guide && guide->gameObject()->activeInHierarchy();
  }
  // A tap on the spotlight's centre, which passes to what it points at.
  static void TapSpot() {
    // Call this only after SpotShown has held, since the guide is used without a null check. The
    // target position is local to m_Trans, so it is turned into a screen point before the tap.
    Guide* guide = Guide::Instance();
    engine::PointerEventData tap;
    tap.position = engine::RectTransformUtility::LocalPointToScreenPoint(guide->m_Trans.get(),
                                                                         guide->m_TargetPos);
    guide->OnPointerClick(tap);
  }
  static std::string LoadText() { return UIRoot::Instance()->m_LoadText->text(); }
};

// The clue table is replaced by a known one, so the expected moment follows from the thirty rows
// here and not from the shipped data.
TEST_F(Case6RoomsTest,
       WithThirtyCluesOfTheCaseTheTwentyNinthPlaysTheReminderAndTheThirtiethDoesNot) {
  Build();
  auto& data = GameDataManager::Instance();
  auto table = std::make_shared<CluesData>();
  std::vector<std::string> ids;
  for (int i = 1; i <= 30; ++i) ids.push_back(std::to_string(1600 + i));
  auto row = [&table](const std::string& id) {
    table->Clues.push_back(std::make_shared<Clue>());
    table->Clues.back()->ID = id;
  };
  for (const auto& id : ids) row(id);
  // A clue of another case does not count.
  row("1701");
  table->Init();
  data.clues = table;
  // The count of held clues has to start at zero, or the reminder would come at an earlier k.
  data.ClearMissionClues();
  for (int k = 0; k < 30; ++k) {
    SCOPED_TRACE(ids[static_cast<size_t>(k)]);
    data.AddClue(ids[static_cast<size_t>(k)], true);
    const bool reminded = ChatOpen() && Chat()->m_ParagraphId == "S7025";
    // k counts from 0, so 28 is the twenty-ninth clue gained, 1629. A reminder in any other round
    // fails too.
    EXPECT_EQ(reminded, k == 28);
    // Whatever dialogue opened is finished here, so that ChatOpen in the next round speaks for
    // that round alone.
    TapToEnd();
    Frames(2);
  }
  EXPECT_TRUE(Watched("S7025"));
}

// Each row sets the watched paragraphs, loads the case and compares what the hall then plays, in
// order. In the second row S7010 is watched but S7011 is not, so S7011 plays and the front door
// shows afterwards; in the third both are watched, so the door shows with nothing played.
TEST_F(Case6RoomsTest, TheHallResumesByTheWatchedParagraphs) {
  struct Case {
    const char* name;
    std::vector<const char*> watched;
    std::vector<std::string> played;
    bool wayOut;
  };
  const Case cases[] = {
      {"the hall's opening", {}, {"S7001", "S7002"}, false},
      {"after the fog, the way out is told", {"S7001", "S7002", "S7010"}, {"S7011"}, true},
      {"told before a reload, the way out stays open",
       {"S7001", "S7002", "S7010", "S7011"},
       {},
       true},
      {"back from the car", {"S7001", "S7002", "S7010", "S7011", "S7015"}, {"S7020"}, true},
      {"after that, nothing more",
       {"S7001", "S7002", "S7010", "S7011", "S7015", "S7020"},
       {},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Saved data outlives a Build, so the paragraphs watched in the previous row must go first.
    GameDataManager::ClearSayChatData();
    for (const char* id : c.watched) GameDataManager::SaveWatchChatData(id);
    // Marks the opening animation as seen; without this flag the hall would start with it instead
    // of the paragraphs.
    GameDataManager::SaveOperationData("M6StartAnimPanel", "1");
    Build();
    Main()->Open();
    // PlayThrough stops as soon as no dialogue is open, so the first paragraph needs time to start
    // before it is called.
    Frames(30);
    EXPECT_EQ(PlayThrough(), c.played);
    EXPECT_EQ(Active("MainPanel/FrontDoor"), c.wayOut);
    EXPECT_TRUE(Active("MainPanel/CorridorDoor"));
    EXPECT_FALSE(Active("MainPanel/StartAnim"));
  }
}

TEST_F(Case6RoomsTest, TheFirstVisitOfTheHallPlaysTheOpeningAnimationWithoutTheHud) {
  Build();
  // The HUD is opened first, so that finding it shut below shows the hall's doing and not merely
  // that it was never open.
  Window_Common::OpenWindow();
  Main()->Open();
  Frames(2);
  EXPECT_TRUE(Active("MainPanel/StartAnim"));
  EXPECT_FALSE(Active("MainPanel/StartAnim/Click"));
  // Either no HUD window at all or one that is not open will do.
  Window_Common* hud = Window_Common::GetWindow();
  EXPECT_TRUE(!hud || !hud->IsOpen);
  Frames(60 * 5);
  EXPECT_TRUE(GameDataManager::GetOperationData("M6StartAnimPanel"));
  EXPECT_TRUE(Active("MainPanel/StartAnim/Click"));
  EXPECT_FALSE(ChatOpen());
}

// Follows one telling step by step: S7003 in the light, then S7026, S7004 and S7005 on black with
// a caption before each of the last two, then S7006 and S7007 once the black is gone. The frame
// counts are waits between these steps, so a change of the corridor's timing has to be matched
// here.
TEST_F(Case6RoomsTest, TheCorridorTellsTheEveningOnBlackAndEndsAtTheBedroomDoor) {
  Build();
  Corridor()->Open();
  Frames(30);
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S7003");
  TapToEnd();
  Frames(2);
  EXPECT_EQ(Corridor()->m_Value(), "1");
  Frames(60 * 2 + 5);
  EXPECT_FLOAT_EQ(BlackEx(), 1);
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S7026");
  // On the black screen the dialogue is in front and takes the taps.
  auto* mask = Chat()->gameObject()->FindChild("Mask");
  // The raycast lists what lies under the mask's centre, topmost first. The front hit must be the
  // mask itself, or the black image would swallow the taps that move the dialogue on.
  auto hits =
      engine::EventSystem::RaycastAllAt(engine::RectTransformUtility::LocalPointToScreenPoint(
          engine::RectTransform::Of(mask), {0, 0}));
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().gameObject, mask);
  TapToEnd();
  Frames(30);
  EXPECT_EQ(LoadText(), LanguageManager::GetText("1650"));
  Frames(90);
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S7004");
  TapToEnd();
  Frames(30);
  EXPECT_EQ(LoadText(), LanguageManager::GetText("1651"));
  Frames(90);
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S7005");
  // The door stays hidden through all the accounts on black and shows only after S7007.
  EXPECT_FALSE(Active("M6走廊Panel/BedRoomDoor"));
  TapToEnd();
  Frames(70);
  EXPECT_FLOAT_EQ(BlackEx(), 0);
  // Forty frames are left after each paragraph because PlayThrough ends at the first gap without a
  // dialogue; too short a wait would cut the list after S7006. The parentheses keep the commas in
  // the braces from splitting the macro's arguments.
  EXPECT_EQ(PlayThrough(20, 40), (std::vector<std::string>{"S7006", "S7007"}));
  EXPECT_TRUE(Active("M6走廊Panel/BedRoomDoor"));
  for (const char* id : {"S7026", "S7004", "S7005", "S7006", "S7007"})
    EXPECT_TRUE(Watched(id)) << id;
}

TEST_F(Case6RoomsTest, OnceTheBedroomDoorWasToldTheCorridorShowsItAtOnce) {
  Watch({"S7003", "S7026", "S7004", "S7005", "S7006", "S7007"});
  Build();
  Corridor()->Open();
  EXPECT_TRUE(Active("M6走廊Panel/BedRoomDoor"));
  // 180 frames outlast the 125 in which a first telling reaches full black, so a telling wrongly
  // begun again would be noticed.
  Frames(60 * 3);
  EXPECT_FALSE(ChatOpen());
  EXPECT_FLOAT_EQ(BlackEx(), 0);
}

TEST_F(Case6RoomsTest, LeftAfterTheAccountsTheCorridorGoesOnFromTheLightNotFromTheBlack) {
  Watch({"S7003", "S7026", "S7004", "S7005"});
  Build();
  Corridor()->Open();
  // No frames pass between Open and this call, so S7006 must already be open when Open returns.
  EXPECT_EQ(PlayThrough(20, 40), (std::vector<std::string>{"S7006", "S7007"}));
  EXPECT_TRUE(Active("M6走廊Panel/BedRoomDoor"));
  EXPECT_FLOAT_EQ(BlackEx(), 0);
}

TEST_F(Case6RoomsTest, TheTelephoneRingsOnceTheKitchenClueIsFoundAndIsAnsweredOnce) {
  Watch({"S7003", "S7026", "S7004", "S7005", "S7006", "S7007"});
  Build();
  Corridor()->Open();
  EXPECT_FALSE(Active("M6走廊Panel/RingBell"));
  Corridor()->Btn_PhoneClick();
  EXPECT_FALSE(ChatOpen()) << "nobody calls before the kitchen's blood is found";
  Corridor()->Btn_Close();
  // The clue is held but not analysed: finding it is enough to make the telephone ring. It is
  // given while the corridor is closed, and the next Open takes notice of it.
  HoldClue("1623", false);
  Corridor()->Open();
  EXPECT_TRUE(Active("M6走廊Panel/RingBell"));
  EXPECT_EQ(PlayThrough(), (std::vector<std::string>{"S7029"}));
  Corridor()->Btn_PhoneClick();
  EXPECT_FALSE(Active("M6走廊Panel/RingBell"));
  EXPECT_EQ(PlayThrough(), (std::vector<std::string>{"S7017"}));
  Corridor()->Btn_Close();
  Corridor()->Open();
  EXPECT_FALSE(Active("M6走廊Panel/RingBell"));
  Corridor()->Btn_PhoneClick();
  // The empty list is written with its type because a bare pair of braces cannot be passed to
  // EXPECT_EQ.
  EXPECT_EQ(PlayThrough(), std::vector<std::string>{});
}

TEST_F(Case6RoomsTest, TheBedroomRefusesTheWayBackUntilTheFogWasSeen) {
  Build();
  MissionManager::Instance()->OpenPanel(Bedroom(), nullptr);
  Frames(30);
  EXPECT_EQ(PlayThrough(), (std::vector<std::string>{"S7009"}));
  // Its first end points at the window.
  ASSERT_TRUE(SpotShown());
  EXPECT_EQ(Guide::Instance()->m_GuideName, "M6ClickWindow");
  // The spotlight is hidden by hand, as a tap on it would pass to the window and open the way to
  // the fog.
  Guide::Instance()->gameObject()->SetActive(false);
  Bedroom()->Btn_Back();
  EXPECT_EQ(PlayThrough(), (std::vector<std::string>{"S7027"}));
  EXPECT_TRUE(Active("M6卧室Panel"));
  // The hint gives the same refusal as the back button, and S7027 plays a second time: unlike most
  // paragraphs here it is not limited to one playing.
  Bedroom()->Btn_ClickTip();
  EXPECT_EQ(PlayThrough(), (std::vector<std::string>{"S7027"}));
  EXPECT_FALSE(Active("M6卧室Panel/Btn_Back"));
  // The fog seen, the window and its hint give way to the back button.
  GameDataManager::SaveWatchChatData("S7010");
  Bedroom()->Close();
  Bedroom()->Open();
  EXPECT_FALSE(SpotShown()) << "later visits point at nothing";
  EXPECT_FALSE(Active("M6卧室Panel/Window"));
  EXPECT_FALSE(Active("M6卧室Panel/Tip"));
  EXPECT_TRUE(Active("M6卧室Panel/Btn_Back"));
  Bedroom()->Btn_Back();
  Frames(2);
  EXPECT_FALSE(ChatOpen());
  EXPECT_FALSE(Active("M6卧室Panel"));
}

// The first close leads through S7028 to the hall, which then resumes by its own rules: with
// S7001, S7002 and S7010 watched it plays S7011 and shows the front door.
TEST_F(Case6RoomsTest, TheFogShowsTheWayToTheRoadAndItsFirstCloseSendsBackToTheHall) {
  GameDataManager::SaveOperationData("M6StartAnimPanel", "1");
  // With the hall's opening already heard, S7011 is the only paragraph left for it to play on the
  // way back.
  Watch({"S7001", "S7002"});
  Build();
  auto* fog = Panel<M6FogPop>("M6大雾Pop");
  MissionManager::Instance()->OpenPop(fog);
  EXPECT_FALSE(PopShows(fog, "View/RoadGo"));
  EXPECT_EQ(PlayThrough(), (std::vector<std::string>{"S7010"}));
  EXPECT_TRUE(PopShows(fog, "View/RoadGo"));
  MissionManager::Instance()->ClosePop();
  EXPECT_EQ(PlayThrough(), (std::vector<std::string>{"S7028"}));
  Frames(45);
  EXPECT_EQ(PlayThrough(), (std::vector<std::string>{"S7011"}));
  EXPECT_TRUE(Active("MainPanel/FrontDoor"));
  // Opened again from the front door: nothing more is said.
  MissionManager::Instance()->OpenPop(fog);
  MissionManager::Instance()->ClosePop();
  Frames(60);
  EXPECT_FALSE(ChatOpen());
  // A reload keeps the way to the road.
  Build();
  // After the rebuild the pop-up is under root again and has not been opened, so the object's own
  // flag is read and not its visibility in the hierarchy.
  EXPECT_TRUE(root->FindChild("M6大雾Pop/View/RoadGo")->activeSelf());
}

TEST_F(Case6RoomsTest, TheCarWaitsForThePoliceOnBlackThenItsCoverIsOff) {
  Build();
  auto* car = Panel<M6CarPanel>("M6车Panel");
  car->Open();
  EXPECT_TRUE(Active("M6车Panel/Cover"));
  Frames(60 * 2 + 10);
  EXPECT_FLOAT_EQ(BlackEx(), 1);
  EXPECT_EQ(LoadText(), LanguageManager::GetText("1652"));
  EXPECT_FALSE(ChatOpen());
  // 370 frames after opening, the wait is over and the black has cleared; only then do the
  // paragraphs start.
  Frames(60 * 4);
  EXPECT_FLOAT_EQ(BlackEx(), 0);
  EXPECT_EQ(PlayThrough(), (std::vector<std::string>{"S7014", "S7015"}));
  EXPECT_FALSE(Active("M6车Panel/Cover"));
  EXPECT_EQ(car->m_Value(), "1");
  // Seen once, later loads open the car at once.
  Build();
  // The rebuild replaced the scene, so the earlier pointer no longer stands for the panel in use.
  car = Panel<M6CarPanel>("M6车Panel");
  car->Open();
  EXPECT_FALSE(Active("M6车Panel/Cover"));
  Frames(30);
  EXPECT_FLOAT_EQ(BlackEx(), 0);
  EXPECT_FALSE(ChatOpen());
}

// The rows leave out one condition at a time: no clue, a clue not analysed, no introduction, and
// last all of them met. The trace prints held, analysed and introduced as digits, so the third row
// reads 110.
TEST_F(Case6RoomsTest, TheLampButtonsAppearAtLoadOnlyOnceTheLampIsAnalysedAndIntroduced) {
  const std::vector<std::string> buttons = {"M6河边Panel/LampButton", "M6后备箱Panel/LampButton",
                                            "M6厨房Panel/LampButton"};
  struct Case {
    bool held, analysed, introduced, shown;
  };
  const Case cases[] = {{false, false, true, false},
                        {true, false, true, false},
                        {true, true, false, false},
                        {true, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.held) + std::to_string(c.analysed) +
                 std::to_string(c.introduced));
    GameDataManager::Instance().ClearMissionClues();
    GameDataManager::ClearSayChatData();
    // Clue and introduction are set before Build because the buttons are decided at load.
    if (c.held) HoldClue("1610", c.analysed);
    if (c.introduced) GameDataManager::SaveWatchChatData("S7016");
    Build();
    // The rooms are not opened here, so each button's own flag is checked; visibility in the
    // hierarchy would also depend on its room.
    for (const auto& b : buttons) EXPECT_EQ(root->FindChild(b)->activeSelf(), c.shown) << b;
  }
}

TEST_F(Case6RoomsTest, TheRoadIntroducesTheLampOnceWithThreeSpotsOverWhatTheyPointAt) {
  Watch({"S7012", "S7013", "S7014", "S7015"});
  HoldClue("1610", true);
  Build();
  MissionManager::Instance()->OpenPanel(Road(), nullptr);
  EXPECT_EQ(PlayThrough(), (std::vector<std::string>{"S7016"}));
  EXPECT_TRUE(Active("M6河边Panel/LampButton"));
  // The kitchen is not open, yet its button is already switched on: the introduction reaches the
  // lamp buttons of other rooms without a reload.
  EXPECT_TRUE(root->FindChild("M6厨房Panel/LampButton")->activeSelf());
  // Each spot's tap reaches its object: the car, the trunk, the trunk's lamp.
  const char* spots[] = {"M6GocheGuide", "M6OpenCarhoubei", "FlashlightGuide"};
  const char* opened[] = {"M6车Panel", "M6后备箱Panel", "M6后备箱Panel/Flashlight"};
  // The order matters, as each tap opens the place where the next spot appears: the car, then the
  // trunk, then the lamp in the trunk.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(spots[i]);
    // Asserted, not merely expected, because TapSpot would use a missing guide.
    ASSERT_TRUE(SpotShown());
    ASSERT_EQ(Guide::Instance()->m_GuideName, spots[i]);
    EXPECT_FLOAT_EQ(Guide::Instance()->m_TargetRadius, 60);
    TapSpot();
    EXPECT_TRUE(GameDataManager::GetGuideData(spots[i], false));
    EXPECT_TRUE(Active(opened[i]));
    // Gives the next spot time to appear; after the third tap the same wait shows that no fourth
    // one follows.
    Frames(31);
  }
  EXPECT_FALSE(SpotShown());
  EXPECT_TRUE(GameDataManager::GetOperationData("FlashlightGuide"));
  EXPECT_EQ(UIRoot::Instance()->m_RightBottomText->text(), LanguageManager::GetText("SYS1136"));
  // The introduction runs once.
  Road()->Close();
  Road()->Open();
  Frames(30);
  EXPECT_FALSE(ChatOpen());
  EXPECT_FALSE(SpotShown());
}

TEST_F(Case6RoomsTest, TheBriefcaseSaysItsWordOnceAndOpensOnTheWeddingDate) {
  Build();
  auto* pop = Panel<M6PasswordPop>("M6密码Pop");
  MissionManager::Instance()->OpenPop(pop);
  EXPECT_EQ(PlayThrough(), (std::vector<std::string>{"S7024"}));
  auto* lock = pop->gameObject()->FindChild("Case/Lock")->GetComponent<LockTextBase>();
  const int turns[] = {0, 9, 1, 6};
  // Wheel 0 is left alone, wheel 1 is pressed nine times, wheel 2 once and wheel 3 six times,
  // sixteen presses in all.
  for (int wheel = 0; wheel < 4; ++wheel)
    for (int t = 0; t < turns[wheel]; ++t)
      Press(pop->gameObject(), "Case/Lock/Wheel" + std::to_string(wheel));
  Frames(60);
  EXPECT_TRUE(lock->IsSolvedValue());
  EXPECT_TRUE(PopShows(pop, "Opened/Clue1620"));
  // Closed and opened again within the same load, the briefcase must not repeat S7024.
  MissionManager::Instance()->ClosePop();
  MissionManager::Instance()->OpenPop(pop);
  Frames(2);
  EXPECT_FALSE(ChatOpen());
}

}  // namespace
}  // namespace investigation_testing
