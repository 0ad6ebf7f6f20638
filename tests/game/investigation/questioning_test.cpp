// Asking a suspect about an analysed question clue: what it costs, what it
// grants, the dialogue it plays, and the taps and paths that must not charge
// or leave the stamina tutorial held back.
#include "analyze_fixture.h"
#include "engine/image.h"
#include "engine/text.h"
#include "game/shell/window_cw.h"
#include "game/state/language_manager.h"

namespace investigation_testing {
namespace {

// Puts an analysed question clue in front of the player, asks the suspect about it and checks
// stamina, the clue's ask state, the granted reason, the dialogue and the flag that holds back the
// stamina tutorial. Asking settles the cost and the reason first. The dialogue then plays, and its
// end frees the tutorial and shows the answer. Stamina starts at 50 unless a test sets it, and the
// expected amounts count down from there.
class QuestioningTest : public AnalyzeTest {
 protected:
  // An analysed, viewed question clue about `role`, selected in the window.
  std::shared_ptr<Clue> Analysed(const ClueRow& row) {
    auto clue = Grant(row);
    // The clue is marked analysed and viewed before the window opens and selects it, so the ask
    // widget is filled from a clue that is ready for questioning.
    clue->StateAnalyze = 1;
    clue->IsView = true;
    OpenClues();
    Select(row.id);
    return clue;
  }
  static bool Held() { return GameDataManager::Instance().guideing; }
};

TEST_F(QuestioningTest, AskingChargesPlaysTheParagraphAndGrantsTheReason) {
  Paragraph("S9100", {"C5001_1"});
  auto clue = Analysed({.id = "C9100",
                        .kind = 2,
                        .roleId = "R1001",
                        .chatId = "S9100",
                        .askHp = "3",
                        .reasonId = "RS1002"});
  ASSERT_TRUE(Ask()->gameObject()->activeSelf());
  EXPECT_EQ(Ask()->m_HpText->text(), "3");
  EXPECT_TRUE(Ask()->m_ActionBtn->activeSelf());

  Press(Ask()->gameObject(), "AskBtn");
  // 50 less the row's cost of 3.
  EXPECT_EQ(GameDataManager::HP(), 47);
  // State and reason are already in place while the dialogue is still open, so they do not depend
  // on the player reading it to the end.
  EXPECT_EQ(clue->StateAsk, 1);
  EXPECT_NE(GameDataManager::Instance().GetMissionReasonByID("RS1002"), nullptr);
  EXPECT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S9100");
  EXPECT_TRUE(Held());  // the stamina tutorial waits for the dialogue

  // Another tap while the dialogue plays charges nothing more.
  Ask()->Btn_Click();
  EXPECT_EQ(GameDataManager::HP(), 47);

  // Ending the dialogue is what releases the tutorial, ends the asking state and replaces the
  // button with the text of the reason.
  TapToEnd();
  EXPECT_FALSE(ChatOpen());
  EXPECT_FALSE(Held());
  EXPECT_FALSE(Ask()->IsAsking());
  EXPECT_FALSE(Ask()->m_ActionBtn->activeSelf());
  EXPECT_EQ(Ask()->m_DesText->text(), LanguageManager::GetText("RSD1002"));
  EXPECT_TRUE(Panel()->m_ConfirmImage->gameObject()->activeSelf());
  EXPECT_TRUE(GameDataManager::Instance().IsCluesAnalyzeOk("C9100"));
}

TEST_F(QuestioningTest, ASuspectNotMetYetIsNotAskedAndNothingIsCharged) {
  auto clue = Analysed({.id = "C9101", .kind = 2, .roleId = "R1002", .chatId = "S9101"});
  // The test only means something while this suspect is absent from the mission's roles, so it
  // stops here if the fixture has granted the role.
  ASSERT_EQ(GameDataManager::Instance().GetMissionRoleByID("R1002"), nullptr);
  EXPECT_FALSE(Ask()->m_ActionBtn->activeSelf());
  EXPECT_FALSE(Ask()->m_RoleImage->gameObject()->activeSelf());
  // The button is hidden, yet the handler is called anyway: it must check for the suspect itself
  // and return before it changes the clue or holds the tutorial.
  Ask()->Btn_Click();
  EXPECT_EQ(GameDataManager::HP(), 50);
  EXPECT_EQ(clue->StateAsk, 0);
  EXPECT_FALSE(Held());
  EXPECT_FALSE(ChatOpen());
}

TEST_F(QuestioningTest, WithoutAParagraphTheReasonIsGrantedAtOnceAndTheTutorialIsFreed) {
  auto clue =
      Analysed({.id = "C9102", .kind = 2, .roleId = "R1001", .askHp = "2", .reasonId = "RS1002"});
  Press(Ask()->gameObject(), "AskBtn");
  EXPECT_EQ(GameDataManager::HP(), 48);
  EXPECT_EQ(clue->StateAsk, 1);
  EXPECT_FALSE(ChatOpen());
  // With no chatId there is no dialogue whose end could release the tutorial, so the same tap has
  // to leave it free.
  EXPECT_FALSE(Held());
  EXPECT_EQ(Ask()->m_DesText->text(), LanguageManager::GetText("RSD1002"));
  EXPECT_TRUE(Panel()->m_ConfirmImage->gameObject()->activeSelf());
}

TEST_F(QuestioningTest, TooLittleStaminaOpensTheBoxBeforeAnythingChanges) {
  // One short of the cost of 3. The shortage is found before the ask starts, so the amount, the
  // clue and the tutorial flag stay as they were and only the box opens.
  GameDataManager::set_HP(2);
  auto clue =
      Analysed({.id = "C9103", .kind = 2, .roleId = "R1001", .chatId = "S9103", .askHp = "3"});
  Ask()->Btn_Click();
  auto* cw = Window_CW::GetWindow();
  EXPECT_TRUE(cw && cw->IsOpen);
  EXPECT_EQ(GameDataManager::HP(), 2);
  EXPECT_EQ(clue->StateAsk, 0);
  EXPECT_FALSE(Held());
  EXPECT_FALSE(ChatOpen());
}

TEST_F(QuestioningTest, AReplayAsksForFree) {
  // Set before the clue is selected, because the widget writes the cost when it is filled: it
  // shows 0 although the row says 3.
  GameDataManager::Instance().isCaseBackGame = true;
  auto clue = Analysed({.id = "C9104", .kind = 2, .roleId = "R1001", .askHp = "3"});
  EXPECT_EQ(Ask()->m_HpText->text(), "0");
  Ask()->Btn_Click();
  EXPECT_EQ(GameDataManager::HP(), 50);
  EXPECT_EQ(clue->StateAsk, 1);
  // The game data is one shared instance, so the flag is put back for whatever runs next.
  GameDataManager::Instance().isCaseBackGame = false;
}

TEST_F(QuestioningTest, AQuestionClueAnalysedPlaysTheLeadInAboutItsSuspect) {
  // Granted without the helper, so the clue starts unanalysed and has to go through the real
  // analysis.
  auto clue =
      Grant({.id = "C9105", .kind = 2, .analyzeTime = 60, .analyzeHp = "0", .roleId = "R1001"});
  // Any one of the three may be chosen as the lead-in, so all are supplied and the check below
  // accepts each of them.
  for (const char* id : {"SA1068", "SA1069", "SA1070"}) Paragraph(id, {"C5001_1"});
  OpenClues();
  Select("C9105");
  // This press must have no effect, or the analysis would be sped up before it has begun.
  Press(Window_Analyze::GetWindow()->gameObject(),
        "Panel/Body/AnalyzePanel/AnalyzeingObj/SpeedAnalyzeBtn");  // hidden: not running yet
  Press(Window_Analyze::GetWindow()->gameObject(),
        "Panel/Body/AnalyzePanel/AnalyzeingObj/AnalyzeBtn");
  Item()->Btn_SpeedClick();  // free at a minute
  ASSERT_TRUE(ChatOpen());
  // A reference into the open dialogue, so it is used before that dialogue is tapped to its end.
  const std::string& id = Chat()->m_ParagraphId;
  EXPECT_TRUE(id == "SA1068" || id == "SA1069" || id == "SA1070") << id;
  EXPECT_EQ(clue->StateAnalyze, 1);
  TapToEnd();
  // Now the question waits in the list and the ask widget shows.
  EXPECT_TRUE(Ask()->gameObject()->activeSelf());
  EXPECT_TRUE(Ask()->m_ActionBtn->activeSelf());
}

}  // namespace
}  // namespace investigation_testing
