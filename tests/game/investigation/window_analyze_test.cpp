// The investigation window: its tabs and red dots, the clue list's order
// and selection, the suspect tab and the one-time beats when it closes.
#include "analyze_fixture.h"
#include "engine/image.h"
#include "engine/text.h"
#include "game/investigation/case_ending.h"
#include "game/investigation/guide.h"
#include "game/investigation/role_panel.h"
#include "game/state/language_manager.h"

namespace investigation_testing {
namespace {

class WindowAnalyzeTest : public AnalyzeTest {
 protected:
  // Returns false with no window too, so a missing dot is worth checking only while the window is
  // open.
  static bool Dot(int tab) {
    auto* w = Window_Analyze::GetWindow();
    return w && w->m_RedIcons[tab]->activeSelf();
  }
};

// The six clues trace the order: C9203 has a result that was not viewed, C9204 is still running,
// C9205 and C9202 are untouched with the later grant first, C9201 was granted before both, and
// C9200 is analysed and viewed.
TEST_F(WindowAnalyzeTest, TheListShowsResultsFirstAndDoneLastTheLatestFirstInEachGroup) {
  auto done = Grant({.id = "C9200"});
  done->StateAnalyze = 1;
  // C9203 below has the same StateAnalyze of 1; it is IsView that sends this clue to the end of
  // the list instead of the top.
  done->IsView = true;
  auto idle = Grant({.id = "C9201"});
  idle->isNew = false;
  Grant({.id = "C9202"});
  auto waiting = Grant({.id = "C9203"});
  waiting->StateAnalyze = 1;
  auto running = Grant({.id = "C9204"});
  running->IsAnalyze = true;
  // The finish time lies 100 seconds ahead, so the analysis does not end while the list is read.
  running->ReasoningFinishTime = Now() + 100;
  Grant({.id = "C9205"});
  OpenClues();
  EXPECT_EQ(ListOrder(),
            (std::vector<std::string>{"C9203", "C9204", "C9205", "C9202", "C9201", "C9200"}));
  running->ReasoningFinishTime = -1;
}

TEST_F(WindowAnalyzeTest, SelectingShowsTheClueAndClearsItsNewMark) {
  auto clue = Grant({.id = "C9210", .analyzeHp = "4"});
  OpenClues();
  Frames(1);
  EXPECT_EQ(Panel()->m_TitleText->text(), LanguageManager::GetText("SYS1046"));
  EXPECT_TRUE(Dot(1));
  Select("C9210");
  EXPECT_EQ(Panel()->m_TitleText->text(), LanguageManager::GetText("CN1001"));
  EXPECT_EQ(Panel()->m_DesText->text(), LanguageManager::GetText("CD1001A"));
  EXPECT_EQ(Panel()->m_DesText2->text(), LanguageManager::GetText("SYS1045"));
  EXPECT_EQ(Item()->m_HPText->text(), "4");
  EXPECT_FALSE(clue->isNew);
  // This is the one clue granted here, so clearing its mark also puts out the dot of tab 1.
  EXPECT_FALSE(Dot(1));
}

TEST_F(WindowAnalyzeTest, AnAnalysedClueShowsItsResultGrantsItsReasonAndStamps) {
  auto clue = Grant({.id = "C9220", .reasonId = "RS1001"});
  clue->StateAnalyze = 1;
  OpenClues();
  Select("C9220");
  // Selecting sets IsView, which by the list test above moves the clue from the first group to the
  // last.
  EXPECT_TRUE(clue->IsView);
  EXPECT_NE(GameDataManager::Instance().GetMissionReasonByID("RS1001"), nullptr);
  EXPECT_EQ(Panel()->m_DesText2->text(), LanguageManager::GetText("RSD1001"));
  EXPECT_TRUE(Panel()->m_ConfirmImage->gameObject()->activeSelf());
  EXPECT_FALSE(Item()->gameObject()->activeSelf());
}

// The selection serves as the probe: it survives a press on the tab already open and is lost when
// OpenType rebuilds the same tab.
TEST_F(WindowAnalyzeTest, TheOpenTabIsNotReopenedByItsButtonButIsByOpenType) {
  Grant({.id = "C9230"});
  Window_Analyze* w = OpenClues();
  Select("C9230");
  w->Btn_Toggle_Sel(1);
  EXPECT_TRUE(Panel()->m_NowSelectClue);  // kept
  w->OpenType(1);
  EXPECT_FALSE(Panel()->m_NowSelectClue);  // rebuilt
  // Tab 0 is not the open one, so this press does switch: one panel goes on, the other off, and
  // toggleIndex follows.
  w->Btn_Toggle_Sel(0);
  EXPECT_TRUE(w->m_AskPanel->activeSelf());
  EXPECT_FALSE(w->m_AnalyzePanel->activeSelf());
  EXPECT_EQ(w->toggleIndex, 0);
}

TEST_F(WindowAnalyzeTest, TheSuspectTabShowsTheKnownSuspectsAndTheirCard) {
  Window_Analyze* w = Window_Analyze::OpenWindow();
  // The suspect is added after the window opened, so the heads must come from what OpenType reads,
  // not from the opening.
  GameDataManager::Instance().AddRole("R1001", true);
  w->OpenType(0);
  Frames(1);
  RolePanel* roles = w->Roles();
  ASSERT_NE(roles, nullptr);
  EXPECT_TRUE(Dot(0));
  EXPECT_TRUE(roles->m_RoleHeadImages[0]->gameObject()->activeSelf());
  EXPECT_FALSE(roles->m_RoleHeadImages[1]->gameObject()->activeSelf());
  EXPECT_TRUE(roles->m_NoSelRoleText->activeSelf());
  roles->Btn_Click(0);
  EXPECT_EQ(roles->m_NameText->text(), LanguageManager::GetText("RN1001"));
  EXPECT_EQ(roles->m_SexText->text(), "58");
  EXPECT_FALSE(roles->m_NoSelRoleText->activeSelf());
  EXPECT_FALSE(Dot(0));
  roles->Btn_ShowRoleInfo();
  Seconds(0.35);
  EXPECT_FLOAT_EQ(roles->m_InfoTran->anchoredPosition().x, RolePanel::kCardShownX);
}

// A won accusation goes through the window: the chosen suspect is
// forgotten, and the teaching close waits for the tap on the close button.
TEST_F(WindowAnalyzeTest, AWonAccusationClearsTheSuspectAndSpotsTheCloseButton) {
  Window_Analyze* w = Window_Analyze::OpenWindow();
  GameDataManager::Instance().AddRole("R1001", true);
  w->OpenType(0);
  RolePanel* roles = w->Roles();
  roles->Btn_Click(0);
  ASSERT_NE(roles->m_NowSelRole, nullptr);
  CaseEnding().ClearRolePanel();
  EXPECT_EQ(roles->m_NowSelRole, nullptr);
  EXPECT_EQ(roles->m_NameText->text(), "");

  // Flag "0" puts the step back to not done; the spot on the close button depends on it.
  GameDataManager::m_GuideDic.Set("分析窗口关闭", "0");
  int after = 0;
  CaseEnding().GuideCloseWindow([&] { ++after; });
  Guide* guide = Guide::Instance();
  ASSERT_TRUE(guide->gameObject()->activeInHierarchy());
  EXPECT_EQ(guide->m_GuideName, "分析窗口关闭");
  // The callback is held until the guide completes, then runs once: the count goes from 0 to 1.
  EXPECT_EQ(after, 0);
  guide->Complete();
  EXPECT_EQ(after, 1);

  // A closed or missing window has no button to tap: the story goes on.
  Window_Analyze::CloseWindow_Analyze();
  // After the wait the window is closed but still exists; destroying it below gives the second
  // case, no window at all. In both, the callback has run by the time GuideCloseWindow returns.
  Seconds(1);
  CaseEnding().GuideCloseWindow([&] { ++after; });
  EXPECT_EQ(after, 2);
  WindowManager::Instance()->DestroyWindow(WindowName::Window_Analyze);
  CaseEnding().GuideCloseWindow([&] { ++after; });
  EXPECT_EQ(after, 3);
  CaseEnding().ClearRolePanel();  // no window: nothing to clear, no crash
}

// One close plays at most one beat: S6004 on the first, S6116 on the second, nothing on the third,
// because a beat played to its end counts as watched.
TEST_F(WindowAnalyzeTest, ClosingInCaseOnePlaysItsTwoBeatsOneAfterTheOther) {
  GameDataManager::m_ChatDataDic.Set("WatchChat_S6004", "0");
  GameDataManager::m_ChatDataDic.Set("WatchChat_S6116", "0");
  Paragraph("S6004", {"C5001_1"});
  Paragraph("S6116", {"C5001_1"});
  OpenClues();
  Window_Analyze::CloseWindow_Analyze();
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6004");
  TapToEnd();
  OpenClues();
  Window_Analyze::CloseWindow_Analyze();
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6116");
  TapToEnd();
  OpenClues();
  Window_Analyze::CloseWindow_Analyze();
  EXPECT_FALSE(ChatOpen());
}

TEST_F(WindowAnalyzeTest, TheFirstCaseTutorialWalksTheWindowsStepsInOrder) {
  // Fresh flags: the fixture marked the steps done.
  for (const char* step : {"BtnToggle3_1", "ClueItem", "BtnToggle3_2", "AnalyzeBtn"})
    GameDataManager::m_GuideDic.Set(step, "0");
  // Sixty seconds is far more than the 0.6 waited below, so the analysis is still running when the
  // finish-now button is spotted.
  Grant({.id = "C9240", .analyzeTime = 60, .analyzeHp = "0"});
  Paragraph("S6107", {"C5001_1"});
  Paragraph("S6113", {"C5001_1"});
  Guide* guide = Guide::Instance();
  ASSERT_NE(guide, nullptr);
  auto shown = [&] { return guide->gameObject()->activeInHierarchy(); };
  auto* w = OpenClues();
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6107");
  TapToEnd();
  ASSERT_TRUE(shown());
  EXPECT_EQ(guide->m_GuideName, "BtnToggle3_1");
  guide->Complete();

  w->OpenType(1);  // the next step: the first entry, then its start button
  ASSERT_TRUE(shown());
  EXPECT_EQ(guide->m_GuideName, "ClueItem");
  // The clue is selected before the guide completes, because completing ClueItem moves straight on
  // to the start button, and that button belongs to the clue on show.
  Select("C9240");
  guide->Complete();
  ASSERT_TRUE(shown());
  EXPECT_EQ(guide->m_GuideName, "AnalyzeBtn");
  Press(w->gameObject(), "Panel/Body/AnalyzePanel/AnalyzeingObj/AnalyzeBtn");
  guide->Complete();
  // Over its dialogue the countdown holds still, then the finish-now button.
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6113");
  Seconds(0.6);
  EXPECT_TRUE(Item()->isPause);
  TapToEnd();
  ASSERT_TRUE(shown());
  // The step name AnalyzeBtn is used twice, first for the start button and now for the finish-now
  // button; the countdown is released once this second one completes.
  EXPECT_EQ(guide->m_GuideName, "AnalyzeBtn");
  guide->Complete();
  EXPECT_FALSE(Item()->isPause);

  w->OpenType(1);
  ASSERT_TRUE(shown());
  EXPECT_EQ(guide->m_GuideName, "BtnToggle3_2");
  guide->Complete();
  w->OpenType(1);  // all done: nothing more
  EXPECT_FALSE(shown());
  EXPECT_FALSE(ChatOpen());
}

TEST_F(WindowAnalyzeTest, TheTutorialPutsNoSpotOnAStartButtonThatIsHidden) {
  // The first clue was analysed before its tutorial step came: the step
  // ends at the entry instead of holding the screen on a hidden button.
  GameDataManager::m_GuideDic.Set("ClueItem", "0");
  GameDataManager::m_GuideDic.Set("AnalyzeBtn", "0");
  // StateAnalyze 1 keeps the start button hidden when the clue is selected, while the button's
  // step is still flagged as to do.
  Grant({.id = "C9250", .analyzeTime = 60, .analyzeHp = "0"})->StateAnalyze = 1;
  Guide* guide = Guide::Instance();
  OpenClues();
  ASSERT_TRUE(guide->gameObject()->activeInHierarchy());
  EXPECT_EQ(guide->m_GuideName, "ClueItem");
  Select("C9250");
  guide->Complete();
  EXPECT_FALSE(Item()->gameObject()->activeInHierarchy());
  EXPECT_FALSE(guide->gameObject()->activeInHierarchy());
  EXPECT_FALSE(ChatOpen());
}

TEST_F(WindowAnalyzeTest, TheClueStepWaitsForTheClueTab) {
  GameDataManager::m_GuideDic.Set("ClueItem", "0");
  Grant({.id = "C9260"});
  Guide* guide = Guide::Instance();
  // The window is opened directly and put on tab 0, so the first check sees the suspect tab and
  // not the clue list.
  Window_Analyze* w = Window_Analyze::OpenWindow();
  w->OpenType(0);  // the suspects: the list is hidden, no spot over it
  EXPECT_FALSE(guide->gameObject()->activeInHierarchy());
  w->OpenType(1);
  ASSERT_TRUE(guide->gameObject()->activeInHierarchy());
  EXPECT_EQ(guide->m_GuideName, "ClueItem");
}

TEST_F(WindowAnalyzeTest, ClosingInCaseTwoPlaysTheAnalysisBeatOnceThenTheMapBeat) {
  // LastMission counts from 0, so 1 is case two.
  GameDataManager::set_LastMission(1);
  // The first beat, S6057, depends on clue 1216 being analysed; the second, S6073, on a verified
  // map for G2005.
  Grant({.id = "1216"})->StateAnalyze = 1;
  Paragraph("S6057", {"C5001_1"});
  Paragraph("S6073", {"C5001_1"});
  OpenClues();
  Window_Analyze::CloseWindow_Analyze();
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6057");
  TapToEnd();
  EXPECT_TRUE(Watched("S6057"));

  // The map of "G2005" is not verified yet: nothing.
  OpenClues();
  Window_Analyze::CloseWindow_Analyze();
  EXPECT_FALSE(ChatOpen());
  auto map = std::make_shared<GuessReasonMapItem>();
  map->GusesID = "G2005";
  map->IsVerify = true;
  GameDataManager::Instance().AddGuessMap(map);
  OpenClues();
  Window_Analyze::CloseWindow_Analyze();
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6073");
  TapToEnd();
  // Both beats are watched now, so a close with their conditions still met stays silent.
  OpenClues();
  Window_Analyze::CloseWindow_Analyze();
  EXPECT_FALSE(ChatOpen());
}

}  // namespace
}  // namespace investigation_testing
