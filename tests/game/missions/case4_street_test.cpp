// Case 4 from its street: where each opening of the main panel leads, the
// opening animation and the comic stage show with its pauses and its panic,
// the first half's end when the street's nine clues are held (in a replay:
// on into the alley), the watchmaker's inner door, and the harbour started
// again after the accusation.
#include <string>
#include <vector>

#include "case4_scene_fixture.h"
#include "engine/animation.h"
#include "engine/game_object.h"
#include "engine/text.h"
#include "game/investigation/case_ending.h"
#include "game/missions/mission4/m4_alley_panel.h"
#include "game/missions/mission4/m4_main_panel.h"
#include "game/missions/mission4/m4_port_panel.h"
#include "game/missions/mission4/m4_stage_panel.h"
#include "game/missions/mission4/m4_stage_performer_anim.h"
#include "game/missions/mission4/m4_start_anim.h"
#include "game/missions/mission4/m4_watch_shop_panel.h"
#include "game/shell/init_panel.h"
#include "game/shell/mission_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/window_common.h"
#include "game/state/language_manager.h"

namespace investigation_testing {
namespace {

// Every panel starts inactive and is opened by the code under test. The show's clip lasts ten
// seconds and carries no events, so the tests call its key methods by hand and decide when each
// one happens.
constexpr const char* kCase4 = R"({
  "layout": "Case4Street",
  "root": {"name": "Case4Street", "children": [
    {"name": "MainPanel", "active": false, "components": [{"type": "M4MainPanel",
      "m_OperationName": "M4MainPanel", "m_OpenChatID": "S6142",
      "m_ObjActiveTrue": ["MainPanel/Lamp"], "m_StartAnimObj": "M4StartAminPanel",
      "m_M4StageObj": "StagePanel", "m_M4AlleyObjl": "AlleyPanel"}],
     "children": [{"name": "Lamp", "active": false}]},
    {"name": "AlleyPanel", "active": false, "components": [{"type": "M4AlleyPanel",
      "m_OperationName": "M4AlleyPanel", "m_OpenChatID": "S6146", "m_PanelID": "AlleyPanel"}]},
    {"name": "WatchShopPanel", "active": false, "components": [{"type": "M4WatchShopPanel",
      "m_OperationName": "WatchShopPanel", "m_OpenChatID": "S6149",
      "m_DoorObj": "WatchShopPanel/Door"}],
     "children": [{"name": "Door", "active": false}]},
    {"name": "M4StartAminPanel", "active": false, "components": [{"type": "PanelBase"}],
     "children": [{"name": "Anim", "components": [
       {"type": "M4StartAnim", "m_ClickBtn": "M4StartAminPanel/Anim/Click"}],
      "children": [{"name": "Click", "active": false}]}]},
    {"name": "StagePanel", "active": false, "components": [{"type": "M4StagePanel",
      "m_OperationName": "M4StagePanel"}],
     "children": [{"name": "Show", "components": [
       {"type": "Animation", "clip": "M4StagePerformerAnim", "playAutomatically": true,
        "clips": [{"name": "M4StagePerformerAnim", "length": 10}]},
       {"type": "M4StagePerformerAnim", "m_Animation": "StagePanel/Show:Animation",
        "m_StagePeople": "StagePanel/Show/People", "m_GoMainPanelBtn": "StagePanel/Show/Go"}],
      "children": [{"name": "People"}, {"name": "Go", "active": false}]}]},
    {"name": "M4PortPanel", "active": false, "components": [{"type": "M4PortPanel",
      "m_OperationName": "M4PortPanel", "m_MurdererObj": "M4PortPanel/Murderer"}],
     "children": [{"name": "Murderer", "active": false}]},
    {"name": "CloseUp", "active": false, "components": [{"type": "PanelBase"}]}]}
})";

// 1404 and 1405 are not in the list. The tests use 1404 as a clue that must not count towards the
// nine.
const std::vector<std::string> kStreetClues = {"1401", "1402", "1403", "1406", "1407",
                                               "1408", "1409", "1410", "1411"};

class Case4StreetTest : public Case4SceneTest {
 protected:
  void SetUp() override {
    Case4SceneTest::SetUp();
    EnterCase4({"S6136", "S6137", "S6138", "S6139", "S6140", "S6141", "S6142", "S6144", "S6145",
                "S6146", "S6149", "S6150", "S6154", "S61541"});
    Build();
  }
  // Calling this again stands for a new load: the scene is made afresh while the saved data stays.
  // Only main is fetched again here, so a pointer a test took from the earlier scene must be
  // looked up anew.
  void Build() {
    BuildScene(kCase4, "Case4Street");
    main = Panel<M4MainPanel>("MainPanel");
  }
  template <class T>
  T* Panel(const std::string& name) {
    return root->FindChild(name)->GetComponent<T>();
  }
  // This asks for the whole chain of parents, so a child of a closed panel reads as inactive
  // whatever its own switch says.
  bool Active(const std::string& path) { return root->FindChild(path)->activeInHierarchy(); }
  static void Flags(const std::vector<const char*>& keys) {
    for (const char* k : keys) GameDataManager::SaveOperationData(k, "1");
  }
  // The clues go in one call each, so whatever reacts to a new clue meets every intermediate
  // count.
  static void Grant(const std::vector<std::string>& ids) {
    for (const auto& id : ids) GameDataManager::Instance().AddClues({id});
  }
  static bool Guide(const char* key) { return GameDataManager::GetGuideData(key, false); }
  // The screen moved in any of the next frames.
  bool Shaking() {
    bool moved = false;
    // Ten frames are sampled because a shaking screen may pass through its rest position in any
    // single one.
    for (int i = 0; i < 10; ++i) {
      Frames(1);
      const auto at = UIRoot::Instance()->m_RegionResolutionTran->anchoredPosition();
      moved = moved || at.x != 0 || at.y != 0;
    }
    return moved;
  }
  std::string Playing() { return ChatOpen() ? Chat()->m_ParagraphId : ""; }

  M4MainPanel* main = nullptr;
};

TEST_F(Case4StreetTest, TheStreetOpensWhereTheCaseStands) {
  struct Case {
    const char* name;
    std::vector<const char*> flags;
    bool s6145;
    const char* shown;    // the object that opens, or empty
    const char* playing;  // the paragraph it starts at once, or empty
  };
  // The rows also pin which flag wins. The third and fourth both have S6145 heard, yet
  // Mission4CloseCaseOk leads the third to the harbour instead of the alley. The last has the same
  // flags as the fourth without S6145, and stays in the street.
  const Case cases[] = {
      {"first entry", {}, false, "M4StartAminPanel", ""},
      {"left during the stage show", {"M4StartAnimPanel"}, false, "StagePanel", ""},
      {"solved, the murderer still free",
       {"M4StartAnimPanel", "M4StagePanel", "Mission4CloseCaseOk"},
       true,
       "M4PortPanel",
       "S6154"},
      {"the second half", {"M4StartAnimPanel", "M4StagePanel"}, true, "AlleyPanel", ""},
      {"the first half", {"M4StartAnimPanel", "M4StagePanel"}, false, "", "S6142"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Saved values, heard paragraphs and guide flags are all reset, so a row's outcome rests on
    // its own flags and not on what an earlier row left.
    GameDataManager::InitMissinData(3);
    GameDataManager::ClearSayChatData();
    GameDataManager::Instance().ClearGuide();
    Flags(c.flags);
    if (c.s6145) GameDataManager::SaveWatchChatData("S6145");
    Build();
    // Cleared first, so that finding it true after Open shows that Open set it.
    GameDataManager::Instance().IsRole2Main = false;
    main->Open();
    Frames(1);
    EXPECT_TRUE(GameDataManager::Instance().IsRole2Main) << "told from the second lead's side";
    EXPECT_TRUE(Active("MainPanel"));
    // All four are checked each time, so an empty name means that none of them may open.
    for (const char* other : {"M4StartAminPanel", "StagePanel", "M4PortPanel", "AlleyPanel"})
      EXPECT_EQ(Active(other), std::string(c.shown) == other) << other;
    EXPECT_EQ(Playing(), c.playing);
    // Compared for equality, not just for truth: the four rows that lead elsewhere must leave at
    // least one of the two flags unset.
    const bool street = std::string(c.playing) == "S6142";
    EXPECT_EQ(Guide("M4Start") && Guide("GuideOK"), street)
        << "the street writes the tutorial flags";
    // Words still open would run into the next row, so they are tapped away, at most four
    // paragraphs deep.
    for (int i = 0; i < 4 && ChatOpen(); ++i) {
      TapToEnd();
      Frames(1);
    }
  }
}

TEST_F(Case4StreetTest, TheStreetsOpeningParagraphLeavesItsAfterStateForLaterLoads) {
  Flags({"M4StartAnimPanel", "M4StagePanel"});
  main->Open();
  ASSERT_EQ(Playing(), "S6142");
  TapToEnd();
  Frames(1);
  EXPECT_TRUE(Active("MainPanel/Lamp"));
  Build();
  // The lamp's own switch is read here because the main panel is still closed after the load, and
  // Active would answer false for that reason alone.
  EXPECT_TRUE(root->FindChild("MainPanel/Lamp")->activeSelf()) << "shown at once by a new load";
  main->Open();
  Frames(1);
  EXPECT_FALSE(ChatOpen()) << "said once";
}

TEST_F(Case4StreetTest, TheOpeningAnimationsTapGoesThroughTheChaptersTitleToTheStageShow) {
  main->Open();
  auto* anim = root->FindChild("M4StartAminPanel/Anim")->GetComponent<M4StartAnim>();
  EXPECT_FALSE(Active("M4StartAminPanel/Anim/Click"));
  // Called by hand in place of the animation's last event; the tap target stays hidden until then.
  anim->AnimEnd();
  EXPECT_TRUE(Active("M4StartAminPanel/Anim/Click"));
  anim->Btn_ClickGo();
  Frames(2);
  EXPECT_EQ(UIRoot::Instance()->m_LoadText->text(), LanguageManager::GetText("SYS1116"));
  EXPECT_FALSE(Active("StagePanel")) << "behind the black first";
  // The flag is written only together with the stage's opening, so leaving while the screen is
  // black does not yet count the animation as seen.
  EXPECT_FALSE(GameDataManager::GetOperationData("M4StartAnimPanel"));
  Seconds(2.2);
  EXPECT_TRUE(Active("StagePanel"));
  EXPECT_TRUE(GameDataManager::GetOperationData("M4StartAnimPanel"));
  EXPECT_EQ(UIRoot::Instance()->m_LoadText->text(), "");
}

TEST_F(Case4StreetTest, TheStageShowStopsForItsLinesThenTheHallEmptiesInPanic) {
  Flags({"M4StartAnimPanel"});
  main->Open();
  auto* show = root->FindChild("StagePanel/Show")->GetComponent<M4StagePerformerAnim>();
  // The show is paused through its state's speed, 0 to hold and 1 to run on, so the state is
  // fetched once and watched through both pauses.
  auto* state = show->m_Animation->State(M4StagePerformerAnim::kState);
  ASSERT_NE(state, nullptr);
  for (const char* id : {"S6136", "S6137"}) {
    SCOPED_TRACE(id);
    if (std::string(id) == "S6136")
      show->KeyCallPauseAnimS6136();
    else
      show->KeyCallPauseAnimS6137();
    EXPECT_EQ(state->speed, 0) << "held for the line";
    EXPECT_EQ(Playing(), id);
    TapToEnd();
    Frames(1);
    EXPECT_EQ(state->speed, 1);
  }
  // From here one call drives the rest: S6138, S6139, S6140 and S6141 follow one another as each
  // is tapped through, with no further key method.
  show->KeyCallAnimEnd();
  EXPECT_EQ(Playing(), "S6138");
  TapToEnd();
  Frames(1);
  EXPECT_FALSE(ChatOpen()) << "a short pause";
  // The pause is over within 0.35 s but not after a single frame, which is what the check before
  // this one shows.
  Seconds(0.35);
  EXPECT_EQ(Playing(), "S6139");
  TapToEnd();
  Seconds(0.35);
  EXPECT_EQ(Playing(), "S6140");
  EXPECT_TRUE(Shaking()) << "the hall shakes";
  EXPECT_TRUE(Active("StagePanel/Show/People"));
  TapToEnd();
  Frames(1);
  EXPECT_FALSE(Shaking()) << "the shake stops with the panic";
  // The people vanish when S6140 ends, before S6141 is spoken; during S6140 they are still there.
  EXPECT_FALSE(Active("StagePanel/Show/People"));
  EXPECT_EQ(Playing(), "S6141");
  EXPECT_FALSE(Active("StagePanel/Show/Go"));
  TapToEnd();
  Frames(1);
  // The way out appears only after the last line, so the show cannot be left by its button
  // halfway.
  EXPECT_TRUE(Active("StagePanel/Show/Go"));

  // The button's handler does the whole change of scene: it saves the show as seen, sets the guide
  // flags, brings the HUD back and lets the street speak.
  Panel<M4StagePanel>("StagePanel")->Btn_CloseSelfe();
  Frames(2);
  EXPECT_TRUE(GameDataManager::GetOperationData("M4StagePanel"));
  EXPECT_TRUE(Guide("M4Start"));
  EXPECT_TRUE(Guide("GuideOK"));
  EXPECT_FALSE(Active("StagePanel"));
  EXPECT_FALSE(Active("M4StartAminPanel"));
  EXPECT_NE(Window_Common::GetWindow(), nullptr) << "the HUD is back";
  EXPECT_EQ(Playing(), "S6142") << "the street's own opening";
}

TEST_F(Case4StreetTest, LeavingDuringTheStageShowShowsItAgainOnTheNextEntry) {
  Flags({"M4StartAnimPanel"});
  main->Open();
  auto* show = root->FindChild("StagePanel/Show")->GetComponent<M4StagePerformerAnim>();
  // This goes straight to the end of the show, past the pauses and the panic, as only the last
  // line and the button matter here.
  show->HideStagePeople();
  TapToEnd();
  Frames(1);
  ASSERT_TRUE(Active("StagePanel/Show/Go"));
  // Left before its button: the case is entered again, in this run or the next.
  for (bool newLoad : {false, true}) {
    SCOPED_TRACE(newLoad ? "a new load" : "the same scene");
    main->Close();
    // In the layout the stage panel stands beside the main panel, not under it, so it is switched
    // off separately.
    root->FindChild("StagePanel")->SetActive(false);
    if (newLoad) Build();
    main->Open();
    Frames(1);
    EXPECT_TRUE(Active("StagePanel"));
    // The first pass ended with the people hidden and the button shown, so both must be put back
    // even when the scene's objects are the same ones.
    EXPECT_TRUE(Active("StagePanel/Show/People")) << "the show starts over";
    EXPECT_FALSE(Active("StagePanel/Show/Go"));
    EXPECT_FALSE(Active("M4StartAminPanel"));
  }
}

TEST_F(Case4StreetTest, LeavingDuringThePanicStopsTheShake) {
  Flags({"M4StartAnimPanel"});
  main->Open();
  auto* show = root->FindChild("StagePanel/Show")->GetComponent<M4StagePerformerAnim>();
  // Entering at S6140 skips the earlier lines; its short pause still applies, hence the wait
  // before the guards.
  show->SayS6140();
  Seconds(0.35);
  ASSERT_EQ(Playing(), "S6140");
  ASSERT_TRUE(Shaking());
  // Back to the title mid-panic: the show's object goes away with the case.
  root->FindChild("StagePanel")->SetActive(false);
  EXPECT_FALSE(Shaking()) << "the screen does not go on shaking outside the show";
}

TEST_F(Case4StreetTest, TheNinthClueEndsTheFirstHalfWhereverItIsFound) {
  // With the street's visit saved and S6142 heard, the street opens silently, and any paragraph
  // seen later comes from the clue check.
  Flags({"M4StartAnimPanel", "M4StagePanel", "M4MainPanel"});
  GameDataManager::SaveWatchChatData("S6142");
  main->Open();
  Frames(1);
  // Found in a close-up, with the street closed.
  main->Close();
  Panel<PanelBase>("CloseUp")->Open();
  // The range stops one short of the end, granting 1401 to 1410 of the list and holding back 1411.
  Grant({kStreetClues.begin(), kStreetClues.end() - 1});
  EXPECT_FALSE(ChatOpen()) << "eight of nine";
  Grant({kStreetClues.back()});
  ASSERT_EQ(Playing(), "S6144");
  // Another clue meanwhile does not start it over.
  Grant({"1404"});
  // The paragraph's start is logged, so a count of one proves it was not begun again, which an
  // open chat alone could not show.
  EXPECT_EQ(CountLogs("对话ID=====---------------:S6144"), 1);
  TapToEnd();
  EXPECT_TRUE(Watched("S6144"));
  // Back to the room.
  ASSERT_TRUE(StepUntil(
      [] {
        // The panel may not be there yet while the scenes change, so each pointer is tested before
        // it is followed.
        InitPanel* init = InitPanel::Instance();
        return init && init->m_DetectivePanel &&
               init->m_DetectivePanel->gameObject()->activeInHierarchy();
      },
      10));
}

TEST_F(Case4StreetTest, InAReplayTheFirstHalfGoesOnInTheAlley) {
  // The replay flag goes up before the data is initialised and the scene built, so both already
  // happen within the replay.
  GameDataManager::Instance().isCaseBackGame = true;
  GameDataManager::InitMissinData(3);
  Flags({"M4StartAnimPanel", "M4StagePanel", "M4MainPanel"});
  GameDataManager::SaveWatchChatData("S6142");
  Build();
  main->Open();
  Frames(1);
  Grant(kStreetClues);
  ASSERT_EQ(Playing(), "S6144");
  TapToEnd();
  Frames(1);
  // S6145 counts as heard although it was never played here; that is the mark that sends the main
  // panel to the alley instead of the street.
  EXPECT_TRUE(Watched("S6145"));
  ASSERT_TRUE(StepUntil([this] { return Active("AlleyPanel"); }, 10));
  EXPECT_TRUE(GameDataManager::Instance().isCaseBackGame) << "still in the replay";
  Grant({"1404"});
  Frames(1);
  EXPECT_NE(Playing(), "S6144") << "the first half is over";
  // The flag belongs to a shared instance, so it is lowered again before the test ends.
  GameDataManager::Instance().isCaseBackGame = false;
}

TEST_F(Case4StreetTest, TheAlleysOpeningWaitsAMoment) {
  auto* alley = Panel<M4AlleyPanel>("AlleyPanel");
  alley->Open();
  // The two waits bracket the delay: silent at 0.7 s, speaking by 0.9 s.
  Seconds(0.7);
  EXPECT_FALSE(ChatOpen());
  Seconds(0.2);
  EXPECT_EQ(Playing(), "S6146");
  // The visit is kept under the panel's m_PanelID, not under its operation name M4AlleyPanel.
  EXPECT_TRUE(GameDataManager::GetOperationData("AlleyPanel")) << "its visit is kept";
}

TEST_F(Case4StreetTest, TheShopsInnerDoorStaysUntilItWasOpenedAndItsWordsHeard) {
  struct Case {
    bool told, opened, door;
  };
  // All four combinations are covered: the door goes only when both are true, and either one alone
  // leaves it standing.
  const Case cases[] = {
      {false, false, true}, {true, false, true}, {false, true, true}, {true, true, false}};
  auto* shop = Panel<M4WatchShopPanel>("WatchShopPanel");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.told) + std::to_string(c.opened));
    GameDataManager::ClearSayChatData();
    GameDataManager::InitMissinData(3);
    // S6149 is marked as heard in every row, so the shop's opening does not play while the door is
    // being checked.
    GameDataManager::SaveWatchChatData("S6149");
    if (c.told) GameDataManager::SaveWatchChatData("S6150");
    if (c.opened) Flags({"m4_打开门2"});
    shop->Open();
    Frames(1);
    EXPECT_EQ(Active("WatchShopPanel/Door"), c.door);
    shop->Close();
  }
  GameDataManager::ClearSayChatData();
  shop->Open();
  // No frame passes between Open and this check, unlike the alley, which waits before it speaks.
  EXPECT_EQ(Playing(), "S6149") << "its opening, at once";
}

TEST_F(Case4StreetTest, EnteringAgainAfterTheAccusationRestartsTheShootingGame) {
  // The accusation's end starts it through the case's hook...
  CaseEnding().StartPortGame();
  EXPECT_EQ(Playing(), "S6154");
  TapToEnd();
  Frames(1);
  // The second tap ends S61541; the attempt starts only after both paragraphs.
  TapToEnd();
  Frames(1);
  auto* port = Panel<M4PortPanel>("M4PortPanel");
  EXPECT_TRUE(port->startgame);
  // ...and, left before the shot, the next entry starts it over.
  Flags({"M4StartAnimPanel", "M4StagePanel", "Mission4CloseCaseOk"});
  // S6145 alone would lead to the alley, so setting it shows that the closed case takes
  // precedence.
  GameDataManager::SaveWatchChatData("S6145");
  Build();
  // The earlier pointer belongs to the scene before the load, so the panel is looked up again.
  port = Panel<M4PortPanel>("M4PortPanel");
  main->Open();
  Frames(1);
  EXPECT_TRUE(Active("M4PortPanel"));
  // The attempt begun before the load is not resumed: the murderer's words have to be heard again
  // first.
  EXPECT_FALSE(port->startgame);
  EXPECT_EQ(Playing(), "S6154");
  EXPECT_FALSE(Active("AlleyPanel")) << "not the second half's alley";
}

}  // namespace
}  // namespace investigation_testing
