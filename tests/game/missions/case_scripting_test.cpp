// The words case scripts are written in, and the panel bases of cases 2 to
// 4: paragraphs once and in chains, the rooms' done-values that a reload
// shows at once, the opening narrative, the chapter end.
#include <string>
#include <vector>

#include "case_scene_fixture.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout.h"
#include "engine/text.h"
#include "game/missions/common/case_beats.h"
#include "game/missions/mission2/m2_narrative_panel.h"
#include "game/missions/mission2/m2_panle_base.h"
#include "game/missions/mission3/m3_narrative_panel.h"
#include "game/missions/mission3/m3_panle_base.h"
#include "game/missions/mission4/m4_panle_base.h"
#include "game/shell/mission_manager_ex.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/window_common.h"

namespace investigation_testing {
namespace {

// The tests call the case_beats functions and the panels directly, with paragraphs set up by the
// fixture, and count in local variables how often the callbacks run. Only those that need panels
// build this scene. Progress is kept in GameDataManager and not in the scene, so building it a
// second time shows what a reload would. The rooms start inactive and are opened by hand, while
// the two narratives are active from the start.
constexpr const char* kRooms = R"({
  "layout": "CaseRooms",
  "root": {"name": "CaseRooms", "children": [
    {"name": "Room2", "active": false, "components": [{"type": "M2PanleBase",
      "m_OperationName": "M2Room", "m_ObjActiveTrue": ["Room2/After"],
      "m_ObjActiveFalse": ["Room2/Before"]}],
     "children": [{"name": "After", "active": false}, {"name": "Before"}]},
    {"name": "Room3", "active": false, "components": [{"type": "M3PanleBase",
      "m_OperationName": "M3Room", "m_OpenChatID": "S9403", "m_ObjActiveTrue": ["Room3/After"],
      "m_ObjActiveFalse": ["Room3/Before"]}],
     "children": [{"name": "After", "active": false}, {"name": "Before"}]},
    {"name": "Room4", "active": false, "components": [{"type": "M4PanleBase",
      "m_OperationName": "M4Room", "m_OpenChatID": "S9404", "m_ObjActiveTrue": ["Room4/After"],
      "m_ObjActiveFalse": ["Room4/Before"]}],
     "children": [{"name": "After", "active": false}, {"name": "Before"}]},
    {"name": "Narrative2", "components": [{"type": "Image"},
      {"type": "M2NarrativePanel", "m_BtnObj": "Narrative2:Image"}]},
    {"name": "Narrative3", "components": [{"type": "Image"},
      {"type": "M3NarrativePanel", "m_BtnObj": "Narrative3:Image"}]}]}
})";

class CaseScriptingTest : public CaseSceneTest {
 protected:
  void SetUp() override {
    CaseSceneTest::SetUp();
    for (const char* id : {"S9401", "S9402", "S9403", "S9404", "S9405"}) Paragraph(id, {"C5001_2"});
  }
  void Build() { BuildScene(kRooms, "CaseRooms"); }
  bool Active(const std::string& path) const { return root->FindChild(path)->activeSelf(); }
  // The paragraphs played until no dialogue is left.
  std::vector<std::string> PlayThrough(int limit = 10) {
    // Collects the ids in the order heard, so one comparison covers which paragraphs played, in
    // what order and how many. The limit ends the loop if a chain should keep going.
    std::vector<std::string> played;
    for (int i = 0; i < limit && ChatOpen(); ++i) {
      played.push_back(Chat()->m_ParagraphId);
      TapToEnd();
      // The next paragraph of a chain may open only in a following frame; without this the loop
      // could take the gap between two paragraphs for the end.
      Frames(1);
    }
    return played;
  }
};

// The last paragraph decides whether a chain is over: with C watched nothing plays, even though A
// and B were never heard. Otherwise it starts at the first unwatched one, so with A watched the
// places 1 and 2 play.
TEST_F(CaseScriptingTest, AnOpeningChainGoesOnFromItsFirstUnwatchedParagraph) {
  struct Case {
    const char* name;
    std::vector<int> watched;  // places in the chain [A, B, C]
    std::vector<int> played;
  };
  const Case cases[] = {
      {"none watched", {}, {0, 1, 2}},
      {"C watched: over at once", {2}, {}},
      {"A watched, B not: from B", {0}, {1, 2}},
      {"A and B watched", {0, 1}, {2}},
  };
  int row = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case its own paragraphs, so none is watched from an earlier one.
    std::vector<std::string> chain;
    for (int k = 0; k < 3; ++k) {
      // Row 2 and place 1 give "S9521", so no two rows share an id.
      chain.push_back("S95" + std::to_string(row) + std::to_string(k));
      Paragraph(chain.back(), {"C5001_2"});
    }
    ++row;
    for (int k : c.watched) GameDataManager::SaveWatchChatData(chain[k]);
    std::vector<std::string> expected;
    for (int k : c.played) expected.push_back(chain[k]);
    int ends = 0;
    case_beats::ParagraphChain(chain, [&] { ++ends; });
    EXPECT_EQ(PlayThrough(), expected);
    // The end callback runs exactly once in every row, also in the one where the chain is over at
    // once and nothing plays.
    EXPECT_EQ(ends, 1);
    for (const auto& id : expected) EXPECT_TRUE(Watched(id)) << id;
  }
}

// Unlike a chain, which still calls its end when all is heard, ParagraphOnce drops the callback if
// the paragraph was watched. Steps placed in that callback therefore do not run a second time, and
// an empty id counts the same way.
TEST_F(CaseScriptingTest, AParagraphOnceStopsTheBeatWhenAlreadyWatched) {
  int ends = 0;
  case_beats::ParagraphOnce("S9401", [&] { ++ends; });
  EXPECT_EQ(PlayThrough(), std::vector<std::string>{"S9401"});
  EXPECT_EQ(ends, 1);
  case_beats::ParagraphOnce("S9401", [&] { ++ends; });
  case_beats::ParagraphOnce("", [&] { ++ends; });
  EXPECT_FALSE(ChatOpen());
  EXPECT_EQ(ends, 1);
  // A plain paragraph plays again; one not saved leaves it unwatched.
  case_beats::Paragraph("S9401", [&] { ++ends; });
  EXPECT_EQ(PlayThrough(), std::vector<std::string>{"S9401"});
  case_beats::ParagraphNotSaved("S9402", [&] { ++ends; });
  EXPECT_EQ(PlayThrough(), std::vector<std::string>{"S9402"});
  // One call from the first ParagraphOnce, one from the plain paragraph and one from the unsaved
  // one. Not saving a paragraph affects only its watched mark; its callback still runs.
  EXPECT_EQ(ends, 3);
  EXPECT_FALSE(Watched("S9402"));
}

TEST_F(CaseScriptingTest, ARoomOpensWithItsParagraphOnceAndIsShownDoneWhenLoadedAgain) {
  struct Case {
    const char* room;
    const char* paragraph;
    double wait;  // before the paragraph starts
  };
  const Case cases[] = {{"Room3", "S9403", 0}, {"Room4", "S9404", M4PanleBase::kOpenChatDelay}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    Build();
    PanelBase* room = root->FindChild(c.room)->GetComponent<PanelBase>();
    room->Open();
    if (c.wait > 0) {
      // Looks 0.1 s before the delay is up and again 0.1 s after it, so the test does not hang on
      // the exact frame in which the paragraph starts.
      Seconds(c.wait - 0.1);
      EXPECT_FALSE(ChatOpen()) << "waits a moment";
      Seconds(0.2);
    }
    ASSERT_TRUE(ChatOpen());
    EXPECT_EQ(Chat()->m_ParagraphId, c.paragraph);
    // The room changes only when its paragraph ends, so the old state must still show while it
    // plays.
    EXPECT_FALSE(Active(std::string(c.room) + "/After"));
    TapToEnd();
    EXPECT_TRUE(Active(std::string(c.room) + "/After"));
    EXPECT_FALSE(Active(std::string(c.room) + "/Before"));

    // Loaded again: the after-state at once, and no paragraph on opening.
    Build();
    EXPECT_TRUE(Active(std::string(c.room) + "/After"));
    EXPECT_FALSE(Active(std::string(c.room) + "/Before"));
    root->FindChild(c.room)->GetComponent<PanelBase>()->Open();
    // Time for a delayed paragraph to start, so that the silence is not just the waiting.
    Seconds(1);
    EXPECT_FALSE(ChatOpen());
  }
}

TEST_F(CaseScriptingTest, ACaseTwoRoomShowsItsAfterStateOnlyOnceDone) {
  Build();
  EXPECT_FALSE(Active("Room2/After"));
  EXPECT_TRUE(Active("Room2/Before"));
  auto* room = root->FindChild("Room2")->GetComponent<M2PanleBase>();
  // Stores the done-value without opening the room. The next Build() shows the after-state, so it
  // is applied on loading and needs no Open().
  room->set_m_Value("1");
  Build();
  EXPECT_TRUE(Active("Room2/After"));
  EXPECT_FALSE(Active("Room2/Before"));
}

TEST_F(CaseScriptingTest, TheNarrativeTakesItsTapOnlyOnceItHasPlayed) {
  Build();
  for (const char* name : {"Narrative2", "Narrative3"}) {
    SCOPED_TRACE(name);
    // Both narrative panels are fetched and driven through the base they share, so one loop covers
    // them.
    auto* narrative = root->FindChild(name)->GetComponent<CaseNarrativePanel>();
    int ends = 0;
    narrative->OnEndCall = [&] { ++ends; };
    EXPECT_FALSE(narrative->m_BtnObj->raycastTarget);
    // Sent by name as a message; the method must keep the name AnimEnd for this to reach it. Until
    // it arrives the image lets taps through, so the narrative cannot be skipped.
    root->FindChild(name)->SendMessage("AnimEnd");
    EXPECT_TRUE(narrative->m_BtnObj->raycastTarget);
    EXPECT_TRUE(UIRoot::Instance()->m_RightBottomText->gameObject()->activeInHierarchy());
    narrative->Btn_Touch();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(UIRoot::Instance()->m_RightBottomText->gameObject()->activeInHierarchy());
  }
}

TEST_F(CaseScriptingTest, AChapterEndRaisesTheLastCaseAndMarksItsFinish) {
  // The flag's name comes from the raised number: 3 becomes 4, and "Mission4Finish" is set, not
  // the flag of the case after it.
  GameDataManager::set_LastMission(3);
  case_beats::ChapterEnd();
  EXPECT_EQ(GameDataManager::LastMission(), 4);
  EXPECT_TRUE(GameDataManager::GetSetttingData("Mission4Finish", false));
  EXPECT_FALSE(GameDataManager::GetSetttingData("Mission5Finish", false));
}

TEST_F(CaseScriptingTest, TheOpeningNarrativePlaysOnFirstOpeningOnly) {
  Build();
  auto* narrative = root->FindChild("Narrative2")->GetComponent<CaseNarrativePanel>();
  // Hidden beforehand, so that the check below shows OpeningNarrative itself bringing it up.
  narrative->gameObject()->SetActive(false);
  Window_Common::OpenWindow();
  int steps = 0;
  int beforeBlackOut = 0;
  case_beats::NarrativeOpening opening;
  opening.narrative = narrative;
  opening.flag = "M2NarrativePanel";
  opening.music = SoundName::M1M2Narrative;
  opening.adPoint = "M2开场动画";
  opening.beforeBlackOut = [&] { ++beforeBlackOut; };
  opening.openingStep = [&] { ++steps; };
  case_beats::OpeningNarrative(opening);
  EXPECT_TRUE(narrative->gameObject()->activeSelf());
  EXPECT_FALSE(Window_Common::GetWindow()->IsOpen) << "the HUD is off during the narrative";
  ASSERT_TRUE(
      StepUntil([] { return SoundManager::Instance()->m_NowPlayBgName == "M1M2Narrative"; }, 3));
  // The narrative does not go on by itself, however long it is left without a tap.
  Seconds(2);
  EXPECT_EQ(steps, 0) << "waits for the player's tap";
  // AnimEnd must come before the tap, since it is what makes the narrative ready to take one.
  narrative->AnimEnd();
  narrative->Btn_Touch();
  // After the tap a black-out runs before the opening step, so it needs time. By then the
  // narrative is hidden, its flag is saved and the HUD is open again.
  ASSERT_TRUE(StepUntil([&] { return steps == 1; }, 10));
  EXPECT_EQ(beforeBlackOut, 1);
  EXPECT_FALSE(narrative->gameObject()->activeSelf());
  EXPECT_TRUE(GameDataManager::GetOperationData("M2NarrativePanel"));
  EXPECT_TRUE(Window_Common::GetWindow()->IsOpen);

  // Later openings: straight to the opening step.
  narrative->gameObject()->SetActive(true);
  case_beats::OpeningNarrative(opening);
  // Checked without letting time pass: with the flag saved, the opening step runs within the call,
  // and neither the wait for a tap nor beforeBlackOut takes place.
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(narrative->gameObject()->activeSelf());
  EXPECT_EQ(beforeBlackOut, 1);
}

// The finish outweighs the turn: with both set the music is start_s again. Each row expects other
// music than the one before it, so none after the first can pass on what was already playing.
TEST_F(CaseScriptingTest, AMainPanelPlaysTheTurnMusicOnlyBetweenTheTurnAndTheFinish) {
  struct Case {
    const char* name;
    bool turned;
    bool finished;
    const char* music;
  };
  const Case cases[] = {
      {"before the turn", false, false, "start_s"},
      {"after the turn", true, false, "dierole_s"},
      {"finished", true, true, "start_s"},
  };
  Build();
  PanelBase* panel = root->FindChild("Room2")->GetComponent<PanelBase>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameDataManager::SaveData("M2Turn", c.turned ? "1" : "0");
    GameDataManager::SaveSetting("Mission2Finish", c.finished ? "1" : "0");
    // The case is given counting from zero: 1 goes with "Mission2Finish". Room2 is only handed
    // over as the panel and is not opened.
    case_beats::MainPanelMusic(*panel, 1, "M2Turn");
    EXPECT_TRUE(StepUntil([&] { return SoundManager::Instance()->m_NowPlayBgName == c.music; }, 3))
        << SoundManager::Instance()->m_NowPlayBgName;
  }
}

}  // namespace
}  // namespace investigation_testing
