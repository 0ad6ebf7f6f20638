// Case 2's rooms: the house's opening, the aisle's kicked door (which a
// visit cut short between the knocking and the kick still reaches), the
// study that is not left before its teacup is analysed, the bedroom that
// waits for its clue, and the Earl's close-up that speaks until its verdict
// has been heard.
#include <string>
#include <vector>

#include "case_scene_fixture.h"
#include "engine/game_object.h"
#include "engine/text.h"
#include "game/missions/mission2/m2_aisle_panel.h"
#include "game/missions/mission2/m2_bed_room_panle.h"
#include "game/missions/mission2/m2_earl_die_panle.h"
#include "game/missions/mission2/m2_main_panel.h"
#include "game/missions/mission2/m2_narrative_panel.h"
#include "game/missions/mission2/m2_open_door_anim.h"
#include "game/missions/mission2/m2_study_room_panel.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/widgets/app_const.h"
#include "game/shell/window_common.h"
#include "game/state/language_manager.h"

namespace investigation_testing {
namespace {

// Tests the rooms of case 2 on a scene whose panels refer to each other by path, such as
// "BedRoom:M2BedRoomPanle". A test prepares flags and clues, opens a panel or calls its button
// method, plays the dialogue out, and checks what is shown and what value the panel holds. Calling
// Build() again loads a new scene over the same saved data, which stands for loading the case
// again. Panel pointers belong to one scene, so they have to be fetched again after each Build().
constexpr const char* kCase2Rooms = R"({
  "layout": "Case2Rooms",
  "root": {"name": "Case2Rooms", "children": [
    {"name": "MainPanel", "active": false, "components": [{"type": "M2MainPanel",
      "m_OperationName": "M2MainDone", "m_ObjActiveTrue": ["MainPanel/Ways"],
      "m_NarrativePanel": "MainPanel/Narrative:M2NarrativePanel"}],
     "children": [{"name": "Ways", "active": false},
                  {"name": "Narrative", "active": false, "components": [{"type": "Image"},
                    {"type": "M2NarrativePanel", "m_BtnObj": "MainPanel/Narrative:Image"}]}]},
    {"name": "Aisle", "active": false, "components": [{"type": "M2AislePanel",
      "m_OperationName": "M2AisleDone", "m_ObjActiveTrue": ["Aisle/Doorway"],
      "m_ObjActiveFalse": ["Aisle/Door"], "m_BedRoom": "BedRoom:M2BedRoomPanle",
      "m_OpenDoorAnim": "Aisle/DoorAnim:M2OpenDoorAnim"}],
     "children": [{"name": "Door"}, {"name": "Doorway", "active": false},
                  {"name": "DoorAnim", "active": false, "components": [{"type": "M2OpenDoorAnim",
                    "m_GoStudyRoomBtn": "Aisle/Doorway",
                    "m_studyRoomPanel": "Study:M2StudyRoomPanel"}]}]},
    {"name": "Study", "active": false, "components": [{"type": "M2StudyRoomPanel",
      "m_OperationName": "M2StudyDone", "m_OpenChatID": "S9611"}]},
    {"name": "BedRoom", "active": false, "components": [{"type": "M2BedRoomPanle",
      "m_OperationName": "M2BedRoomDone", "m_OpenChatID": "S9612"}]},
    {"name": "EarlDie", "active": false, "components": [{"type": "M2EarlDiePanle",
      "m_OperationName": "M2EarlDieDone", "m_OpenChatID": "S9613",
      "m_ObjActiveTrue": ["EarlDie/Key"]}],
     "children": [{"name": "Key", "active": false}]}]}
})";

class Case2RoomsTest : public CaseSceneTest {
 protected:
  // "S9611" to "S9613" are the opening words the scene gives its panels through m_OpenChatID. The
  // other paragraphs are not named in the scene; the panels ask for them by themselves. All are
  // registered before the scene is built.
  void SetUp() override {
    CaseSceneTest::SetUp();
    for (const char* id : {"S6051", "S6053", "S60531", "S6058", "S6056", "S9611", "S9612", "S9613"})
      Paragraph(id, {"C5001_2"});
    Build();
  }
  // Does not clear the saves, and the reload checks rely on that.
  void Build() { BuildScene(kCase2Rooms, "Case2Rooms"); }
  bool Active(const std::string& path) const { return root->FindChild(path)->activeSelf(); }
  // The name must be a path in kCase2Rooms, because the found object is used without a null check.
  template <class T>
  T* Panel(const std::string& name) const {
    return root->FindChild(name)->GetComponent<T>();
  }
  // The paragraphs played until no dialogue is left.
  std::vector<std::string> PlayThrough(int limit = 10) {
    std::vector<std::string> played;
    // The frame after each paragraph lets a following one open, so a chain comes back in order,
    // for example "S9613" then "S6056". The limit ends the loop if a dialogue keeps opening again.
    // Words that start only after a pause are not waited for: with no dialogue open the result is
    // empty.
    for (int i = 0; i < limit && ChatOpen(); ++i) {
      played.push_back(Chat()->m_ParagraphId);
      TapToEnd();
      Frames(1);
    }
    return played;
  }
  // Works whether or not the clue is held: it is added only when missing, and its record must
  // exist before the state is set.
  static void Finish(const std::string& clueId) {
    auto& data = GameDataManager::Instance();
    if (!data.GetMissionClue(clueId)) data.AddClues({clueId});
    data.GetMissionClue(clueId)->StateAnalyze = 1;
  }
  // A missing text object counts as no banner, and so does one that still holds the text but is
  // disabled.
  static bool Banner(const std::string& text) {
    auto& top = UIRoot::Instance()->m_TopText;
    return top && top->enabled() && top->text() == text;
  }
};

TEST_F(Case2RoomsTest, TheHouseOpensOnItsNarrativeOnceAndItsWaysInAfterTheArrival) {
  Window_Common::OpenWindow();
  auto* main = Panel<M2MainPanel>("MainPanel");
  main->Open();
  EXPECT_TRUE(Active("MainPanel/Narrative"));
  EXPECT_FALSE(ChatOpen()) << "the narrative first";
  // Stands for the narrative's animation running out and the player's touch after it, in that
  // order.
  main->m_NarrativePanel->AnimEnd();
  main->m_NarrativePanel->Btn_Touch();
  ASSERT_TRUE(StepUntil([] { return ChatOpen(); }, 10));
  EXPECT_EQ(Chat()->m_ParagraphId, "S6051");
  EXPECT_FALSE(Active("MainPanel/Ways")) << "no way in before the arrival is told";
  // The narrative is already saved as seen while the arrival's words are still open.
  EXPECT_TRUE(GameDataManager::GetOperationData("M2NarrativePanel"));
  TapToEnd();
  Frames(1);
  EXPECT_TRUE(Active("MainPanel/Ways"));

  // The case loaded again: the ways in at once; the arrival is not told again.
  Build();
  EXPECT_TRUE(Active("MainPanel/Ways"));
  Panel<M2MainPanel>("MainPanel")->Open();
  // Gives a delayed dialogue time to appear before the silence is checked.
  Seconds(1);
  EXPECT_FALSE(ChatOpen());
  EXPECT_FALSE(Active("MainPanel/Narrative"));
}

TEST_F(Case2RoomsTest, TheHousePlaysTheDeathsMusicFromTheTurningPointUntilTheCaseIsSolved) {
  struct Row {
    const char* name;
    bool turned;
    bool finished;
    const char* music;
  };
  // The last row sets both flags and expects "start_s", so a finished case outweighs the turning
  // point.
  const Row rows[] = {
      {"before the body is found", false, false, "start_s"},
      {"after the turning point", true, false, "dierole_s"},
      {"the case finished", true, true, "start_s"},
  };
  // The narrative and the arrival are marked as over, so opening the house does not stop at them
  // first.
  GameDataManager::SaveOperationData("M2NarrativePanel", "1");
  GameDataManager::SaveWatchChatData("S6051");
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Both flags are written in each row, as "0" too, since the saved data carries over from row
    // to row.
    GameDataManager::SaveData(M2MainPanel::kTurningFlag, r.turned ? "1" : "0");
    GameDataManager::SaveSetting("Mission2Finish", r.finished ? "1" : "0");
    Panel<M2MainPanel>("MainPanel")->Open();
    // The change of music is waited for instead of being expected at once. On failure the message
    // names the music that was playing.
    EXPECT_TRUE(StepUntil([&] { return SoundManager::Instance()->m_NowPlayBgName == r.music; }, 3))
        << SoundManager::Instance()->m_NowPlayBgName;
  }
}

TEST_F(Case2RoomsTest, TheAisleKnocksThenKicksTheDoorOpenIntoTheStudy) {
  auto* aisle = Panel<M2AislePanel>("Aisle");
  aisle->Open();
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6053");
  TapToEnd();
  Frames(1);
  // The knocking's end shows the aisle's after-state; its value waits for the kick.
  EXPECT_TRUE(Active("Aisle/Doorway"));
  EXPECT_EQ(aisle->m_Value(), "0");
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S60531");
  TapToEnd();
  Frames(1);
  EXPECT_TRUE(Active("Aisle/DoorAnim"));
  // The aisle counts as done when "S60531" ends, before the door animation is over and before the
  // study is entered.
  EXPECT_EQ(aisle->m_Value(), "1");
  EXPECT_FALSE(Active("Study"));
  // The scene gives DoorAnim no clip that could report its end, so the test sends the message
  // itself.
  root->FindChild("Aisle/DoorAnim")->SendMessage("AnimEnd");
  Frames(2);
  EXPECT_FALSE(Active("Aisle/DoorAnim"));
  EXPECT_TRUE(Active("Aisle/Doorway"));
  EXPECT_TRUE(Active("Study")) << "the study is entered";
  EXPECT_EQ(PlayThrough(), std::vector<std::string>{"S9611"});

  // Done: loaded again, the doorway is open and the aisle says nothing.
  Build();
  EXPECT_TRUE(Active("Aisle/Doorway"));
  // The door is active in the scene's own data, so finding it hidden shows that the load applied
  // the saved after-state.
  EXPECT_FALSE(Active("Aisle/Door"));
  Panel<M2AislePanel>("Aisle")->Open();
  Seconds(1);
  EXPECT_FALSE(ChatOpen());
  EXPECT_FALSE(Active("Aisle/DoorAnim"));
}

TEST_F(Case2RoomsTest, AVisitLeftBetweenTheKnockingAndTheKickResumesAtTheKick) {
  // As after a quit while the kick's words were being read.
  GameDataManager::SaveWatchChatData("S6053");
  Build();
  // Only "S6053" is saved as watched. The aisle itself is not done, so the load leaves the doorway
  // hidden, and Open goes on to "S60531" without knocking again.
  EXPECT_FALSE(Active("Aisle/Doorway"));
  auto* aisle = Panel<M2AislePanel>("Aisle");
  aisle->Open();
  EXPECT_EQ(PlayThrough(), std::vector<std::string>{"S60531"});
  EXPECT_TRUE(Active("Aisle/DoorAnim"));
  EXPECT_EQ(aisle->m_Value(), "1");
  EXPECT_TRUE(Active("Aisle/Doorway"));
  root->FindChild("Aisle/DoorAnim")->SendMessage("AnimEnd");
  Frames(2);
  EXPECT_TRUE(Active("Study"));
}

TEST_F(Case2RoomsTest, TheStudyCannotBeLeftBeforeItsTeacupIsAnalysed) {
  auto* study = Panel<M2StudyRoomPanel>("Study");
  MissionManager::Instance()->OpenPanel(study, nullptr);
  EXPECT_EQ(PlayThrough(), std::vector<std::string>{"S9611"});
  // The study's value is already "1" after its opening words, yet the player still cannot leave.
  // The teacup is a separate condition.
  EXPECT_EQ(study->m_Value(), "1");
  // Fetched by key in the current language, so the check does not depend on fixed wording.
  const std::string banner = LanguageManager::GetText(M2StudyRoomPanel::kCannotLeave);
  struct Row {
    const char* name;
    bool held;
  };
  // The rows must keep this order, because a clue once added stays held. Neither row analyses it,
  // so both expect the refusal.
  for (const Row& r : {Row{"the teacup not found", false}, Row{"found, not analysed", true}}) {
    SCOPED_TRACE(r.name);
    if (r.held) GameDataManager::Instance().AddClues({"1216"});
    // Each attempt shows the banner again, after the last one faded.
    for (int attempt = 0; attempt < 2; ++attempt) {
      study->Btn_Back();
      Frames(1);
      EXPECT_TRUE(Banner(banner)) << "attempt " << attempt;
      EXPECT_TRUE(Active("Study"));
      // Must outlast the banner. Otherwise the second attempt could pass on the text left over
      // from the first.
      Seconds(3.5);
      EXPECT_FALSE(Banner(banner)) << "the banner fades";
    }
  }
  Finish("1216");
  study->Btn_Back();
  Frames(2);
  EXPECT_FALSE(Active("Study"));
  EXPECT_FALSE(Banner(banner));
}

TEST_F(Case2RoomsTest, TheBedroomButtonRefusesUntilItsClueIsAnalysed) {
  auto* aisle = Panel<M2AislePanel>("Aisle");
  struct Row {
    const char* name;
    bool held;
  };
  for (const Row& r : {Row{"no clue", false}, Row{"the clue found, not analysed", true}}) {
    SCOPED_TRACE(r.name);
    if (r.held) GameDataManager::Instance().AddClues({"1212"});
    for (int attempt = 0; attempt < 2; ++attempt) {
      // The aisle is never opened in this test, so its knocking does not mix with the words
      // checked here.
      aisle->Btn_OpenBedRoom();
      // The refusal is told in full on each attempt; having been heard does not silence it.
      EXPECT_EQ(PlayThrough(), std::vector<std::string>{"S6058"}) << "attempt " << attempt;
      EXPECT_FALSE(Active("BedRoom"));
    }
  }
  Finish("1212");
  aisle->Btn_OpenBedRoom();
  Frames(2);
  EXPECT_TRUE(Active("BedRoom"));
  EXPECT_EQ(PlayThrough(), std::vector<std::string>{"S9612"}) << "the bedroom's own words";
}

TEST_F(Case2RoomsTest, TheEarlsCloseUpTellsItsFirstLookUntilItsVerdictIsHeard) {
  auto* body = Panel<M2EarlDiePanle>("EarlDie");
  MissionManager::Instance()->OpenPanel(body, nullptr);
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S9613");
  TapToEnd();
  Frames(1);
  EXPECT_FALSE(Active("EarlDie")) << "the close-up closes before the verdict";
  EXPECT_FALSE(Watched("S9613")) << "the first look is told again until the verdict";
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6056");
  // Left during the verdict: the next visit tells the first look again.
  WindowManager::Instance()->CloseWindow(WindowName::Window_Chat);
  Build();
  // The old pointer belongs to the scene that Build() replaced, so it is fetched again before use.
  body = Panel<M2EarlDiePanle>("EarlDie");
  MissionManager::Instance()->OpenPanel(body, nullptr);
  // The inner parentheses keep the comma in the list from splitting the macro's arguments. Both
  // paragraphs are expected in one visit, first look and then verdict, and only after that does
  // the value become "1".
  EXPECT_EQ(PlayThrough(), (std::vector<std::string>{"S9613", "S6056"}));
  EXPECT_EQ(body->m_Value(), "1");
  EXPECT_TRUE(Active("EarlDie/Key"));

  // Once the verdict was heard, the close-up is only looked at.
  MissionManager::Instance()->OpenPanel(body, nullptr);
  Seconds(1);
  EXPECT_FALSE(ChatOpen());
  // This time the close-up stays open, while on the first visit it closed as soon as the first
  // look had been told.
  EXPECT_TRUE(Active("EarlDie"));
  EXPECT_TRUE(Active("EarlDie/Key"));
}

}  // namespace
}  // namespace investigation_testing
