// The reason picker of a map's slot: owned candidates and placeholders, the
// marks of wrong ones, the video that reveals the right one and its
// tutorial steps.
#include "close_case_fixture.h"
#include "game/investigation/guide.h"
#include "game/state/language_manager.h"
#include "platform/ad_sdk.h"

namespace investigation_testing {
namespace {

// Both guesses are granted up front and no reasons are, so each test fixes which candidates are
// owned before it opens the map and a slot. The static helpers look at the current picker when
// they are called, so what they return belongs to the slot opened last.
class ReasonPickerTest : public CloseCaseTest {
 protected:
  void SetUp() override {
    CloseCaseTest::SetUp();
    GrantGuess("G1001");
    GrantGuess("G1002");
  }
  void OpenSlot(size_t slot) {
    Map()->ReasonItemClick(MapSlot(slot));
    Seconds(0.6);
  }
  static ReasonPopSelItem* Cell(size_t i) { return Picker()->m_PopSelItems.at(i).get(); }
  // Needs both an image and an active object of its own. A missing image reads as unmarked, the
  // same as a hidden one.
  static bool Mark(const engine::Ref<engine::Image>& image) {
    return image && image->gameObject()->activeSelf();
  }
  static bool Confirm() { return ShownObj(Picker()->m_BtnTran); }
  static bool Video() { return ShownObj(Picker()->m_GetOkEvidenceBtn); }
  static bool Hint() { return ShownObj(Picker()->m_ErrInfoObj); }
  static std::string HintText() { return Picker()->m_TipText->text(); }
  // Returns a reference into the loaded guess, so an assignment through it changes what the next
  // opening reads. The guess must exist, as the lookup is dereferenced, and a slot out of range
  // throws.
  static GuessNeedReasons& Need(const std::string& guess, size_t slot) {
    return GameDataManager::Instance().GetMissionGuessInfoByID(guess)->GuessNeedReasons.at(slot);
  }
};

TEST_F(ReasonPickerTest, OwnedCandidatesCanBePickedTheOthersArePlaceholders) {
  GrantReasons({"R1102"});
  OpenTab();
  OpenMap("G1001");
  OpenSlot(0);  // candidates R1101, R1102, RS1002
  EXPECT_TRUE(Picker()->isShow);
  // Cells keep the order of the candidates: owned R1102 stays in cell 1 and does not move up to
  // cell 0. The empty m_ReasonID is what tells a placeholder from an owned cell, and cell 3 has no
  // candidate at all.
  EXPECT_TRUE(Cell(0)->gameObject()->activeSelf());
  EXPECT_EQ(Cell(0)->m_ReasonID, "");
  EXPECT_EQ(Cell(1)->m_ReasonID, "R1102");
  EXPECT_EQ(Cell(2)->m_ReasonID, "");
  EXPECT_FALSE(Cell(3)->gameObject()->activeSelf());
  EXPECT_FALSE(Hint());
  EXPECT_EQ(Picker()->m_DesText->text(), LanguageManager::GetText("SYS1102"));
  // A placeholder can be looked at, not placed.
  Cell(0)->Btn_ItemClick();
  EXPECT_TRUE(Hint());
  EXPECT_EQ(HintText(), LanguageManager::GetText("SYS1004"));
  Picker()->Btn_SelAction();
  EXPECT_EQ(FloatingText(), "请先从上方选择已有的证据");
  EXPECT_TRUE(Picker()->gameObject()->activeSelf());
  Cell(1)->Btn_ItemClick();
  EXPECT_EQ(Picker()->m_TitleName->text(), LanguageManager::GetText("RSN1102"));
  EXPECT_TRUE(Mark(Cell(1)->m_SelImage));
  EXPECT_FALSE(Mark(Cell(0)->m_SelImage));
  Picker()->Btn_SelAction();
  EXPECT_FALSE(Picker()->gameObject()->activeSelf());
  EXPECT_EQ(MapSlot(0)->m_ReasonId, "R1102");
}

TEST_F(ReasonPickerTest, WithNothingOwnedOnlyTheHintShows) {
  OpenTab();
  OpenMap("G1001");
  OpenSlot(1);
  EXPECT_TRUE(Hint());
  EXPECT_EQ(HintText(), LanguageManager::GetText("SYS1004"));
  EXPECT_FALSE(ShownObj(Picker()->m_InfoObj));
  Picker()->Btn_SelAction();
  EXPECT_EQ(FloatingText(), "请先从上方选择证据");
}

TEST_F(ReasonPickerTest, AfterAFailedCheckThePlacedReasonIsMarkedWrong) {
  GrantReasons({"R1101", "R1102", "RS1001", "RS1002"});
  OpenTab();
  OpenMap("G1001");
  // Only slot 2 is wrong: its right reason is RS1001.
  Place(0, "R1101");
  Place(1, "R1102");
  Place(2, "RS1002");
  Verify();
  TapToEnd();
  Window_UnLockTip::OpenWindow()->Btn_CloseTip();
  OpenSlot(2);  // candidates RS1001, RS1002, R1101
  EXPECT_TRUE(Mark(Cell(1)->m_ErrImage));
  EXPECT_FALSE(Mark(Cell(0)->m_ErrImage));
  // The wrong id is kept in the needed reason's own data and not just in the cell, so it can
  // outlast this opening.
  EXPECT_TRUE(Need("G1001", 2).IsInErrIds("RS1002"));
  // The placed wrong reason is the selection: no confirm, the wrong line.
  EXPECT_EQ(Picker()->m_SelectItem.get(), Cell(1));
  EXPECT_TRUE(Hint());
  EXPECT_EQ(HintText(), LanguageManager::GetText("SYS1103"));
  EXPECT_TRUE(Video());
  Cell(0)->Btn_ItemClick();
  Cell(1)->Btn_ItemClick();
  EXPECT_FALSE(Confirm());
  EXPECT_TRUE(ShownObj(Picker()->m_ErrText));
  Cell(0)->Btn_ItemClick();
  EXPECT_TRUE(Confirm());
  EXPECT_FALSE(ShownObj(Picker()->m_ErrText));
  // Places RS1001 over RS1002, so the mark seen at the next opening cannot come from the reason
  // lying in the slot.
  Picker()->Btn_SelAction();
  // The wrong mark stays for good once collected, from the saved guess too.
  OpenSlot(2);
  EXPECT_TRUE(Mark(Cell(1)->m_ErrImage));
}

TEST_F(ReasonPickerTest, TheVideoRevealsTheRightReasonForEveryLaterOpening) {
  GrantReasons({"R1101", "R1102"});
  OpenTab();
  OpenMap("G1001");
  OpenSlot(1);  // candidates R1102 (right), R1101
  EXPECT_TRUE(Video());
  EXPECT_FALSE(Mark(Cell(0)->m_DebugImage));
  Picker()->Btn_LookAd();
  VideoDone();  // the SDK reports on its own thread
  // Gives the main loop frames in which to take over the result; a check straight after the report
  // could come too early.
  Frames(2);
  EXPECT_TRUE(Need("G1001", 1).isLookAd);
  EXPECT_TRUE(Mark(Cell(0)->m_DebugImage));
  // The reveal also marks the other candidate wrong, though it was never placed or checked.
  EXPECT_TRUE(Mark(Cell(1)->m_ErrImage));
  EXPECT_EQ(Picker()->m_SelectItem.get(), Cell(0));
  EXPECT_FALSE(Video());
  // Closed without confirming, so the next opening has only the stored isLookAd to show the reveal
  // from.
  Picker()->Btn_ClosePop();
  OpenSlot(1);
  EXPECT_TRUE(Mark(Cell(0)->m_DebugImage));
  EXPECT_FALSE(Video());
}

TEST_F(ReasonPickerTest, ARevealOfAReasonNotOwnedMarksItsPlaceholderAndSelectsNothing) {
  GrantReasons({"RS1002"});
  OpenTab();
  OpenMap("G1001");
  OpenSlot(2);  // candidates RS1001 (right, not owned), RS1002, R1101
  Picker()->Btn_LookAd();
  VideoDone();  // the SDK reports on its own thread
  Frames(2);
  EXPECT_TRUE(Mark(Cell(0)->m_DebugImage));
  EXPECT_EQ(Cell(0)->m_ReasonID, "");
  EXPECT_TRUE(Mark(Cell(1)->m_ErrImage));
  EXPECT_EQ(Picker()->m_SelectItem.get(), nullptr);
}

TEST_F(ReasonPickerTest, NoVideoReadyRevealsNothing) {
  GrantReasons({"R1101", "R1102"});
  platform::AdSdk::Get().SetReady(false);
  OpenTab();
  OpenMap("G1001");
  OpenSlot(1);
  Picker()->Btn_LookAd();
  // The end is reported even though no video was ready, to show that the refused request left
  // nothing waiting that would reveal the reason.
  VideoDone();  // the SDK reports on its own thread
  Frames(2);
  EXPECT_FALSE(Need("G1001", 1).isLookAd);
  EXPECT_EQ(FloatingText(), LanguageManager::GetText("SYS1110"));
}

TEST_F(ReasonPickerTest, AVerifiedMapIsReadOnlyPlaceholdersIncluded) {
  GrantReasons({"R1101"});
  auto& data = GameDataManager::Instance();
  // Creates the entry that the next line dereferences. IsVerify is set directly, so the read-only
  // state is tested without running a check.
  data.NewGuessMap("G1001");
  data.GetMissionGuessMapDataByID("G1001")->IsVerify = true;
  OpenTab();
  OpenMap("G1001");
  OpenSlot(0);
  EXPECT_FALSE(Confirm());
  EXPECT_FALSE(Video());
  // Each tap changes the selection, so the buttons are checked again after it: hiding them at the
  // opening alone would not be enough.
  Cell(0)->Btn_ItemClick();  // owned
  EXPECT_FALSE(Confirm());
  EXPECT_FALSE(Video());
  Cell(1)->Btn_ItemClick();  // a placeholder
  EXPECT_FALSE(Confirm());
  EXPECT_FALSE(Video());
}

TEST_F(ReasonPickerTest, MoreCandidatesThanCellsShowTheFirstCellsAndLog) {
  GrantReasons({"R1101"});
  auto& need = Need("G1002", 1);
  // Six candidates outnumber the cells. The ones past the last cell are dropped with a single log
  // line, and R1101 in front still gets its owned cell.
  need.ChoiceReasonIDS = {"R1101", "R1102", "RS1001", "RS1002", "R1103", "R1104"};
  OpenTab();
  OpenMap("G1002");
  OpenSlot(1);
  EXPECT_EQ(CountLogs("候选线索多于格子"), 1);
  for (auto& cell : Picker()->m_PopSelItems) EXPECT_TRUE(cell->gameObject()->activeSelf());
  EXPECT_EQ(Cell(0)->m_ReasonID, "R1101");
}

TEST_F(ReasonPickerTest, TheRightReasonIsKnownAgainAtEachOpening) {
  GrantReasons({"R1101", "R1102", "RS1002"});
  OpenTab();
  OpenMap("G1001");
  OpenSlot(0);
  EXPECT_EQ(Picker()->m_ReasonOkID, "R1101");
  Picker()->Btn_ClosePop();
  // A slot whose candidates miss its right reason knows none, and its
  // reveal selects nothing of the slot before.
  Need("G1001", 2).ChoiceReasonIDS = {"RS1002", "R1101"};
  // R1101 was the right reason of slot 0 and is also an owned candidate here. An id left over from
  // that opening would make the reveal select Cell(1) and not nothing.
  OpenSlot(2);
  EXPECT_EQ(Picker()->m_ReasonOkID, "");
  Picker()->Btn_LookAd();
  VideoDone();  // the SDK reports on its own thread
  Frames(2);
  EXPECT_EQ(Picker()->m_SelectItem.get(), nullptr);
}

TEST_F(ReasonPickerTest, TheHintsButtonsLeadToTheCluesOrTheScene) {
  Grant({.id = "C9300"});
  OpenTab();
  OpenMap("G1001");
  OpenSlot(0);
  Picker()->Btn_OpenAnalyzePanel();
  EXPECT_FALSE(Picker()->gameObject()->activeSelf());
  Window_Analyze* w = Window_Analyze::GetWindow();
  EXPECT_EQ(w->toggleIndex, 1);
  EXPECT_TRUE(w->m_AnalyzePanel->activeSelf());
  EXPECT_EQ(Panel()->m_NowSelectClue.get(), Panel()->m_ClueItems.front().get());

  // The analysis button switched the window to tab 1, so go back to tab 2 before opening the map
  // again.
  w->OpenType(2);
  OpenMap("G1001");
  OpenSlot(0);
  Picker()->Btn_GoScene();
  EXPECT_FALSE(Picker()->gameObject()->activeSelf());
  EXPECT_FALSE(Window_Analyze::IsShown());
}

TEST_F(ReasonPickerTest, CaseOnesFirstPickIsLedByTheTutorial) {
  GrantReasons({"R1101", "R1102"});
  // "0" marks a step as not done yet, so these six steps can appear.
  for (const char* step : {"推论1", "guide6_1", "guide6_2", "guide7", "guide7_1", "guide7_2"})
    GameDataManager::m_GuideDic.Set(step, "0");
  Paragraph("S6108", {"C5001_1"});
  Paragraph("S6109", {"C5001_1"});
  Paragraph("S6110", {"C5001_1"});
  Guide* guide = Guide::Instance();
  OpenTab();
  OpenMap("G1001");
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6108");
  TapToEnd();
  EXPECT_EQ(guide->m_GuideName, "推论1");
  guide->Complete();
  OpenSlot(0);
  ASSERT_TRUE(guide->gameObject()->activeInHierarchy());
  EXPECT_EQ(guide->m_GuideName, "guide6_1");
  guide->Complete();
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6109");
  TapToEnd();
  EXPECT_FALSE(Watched("S6109"));
  EXPECT_EQ(guide->m_GuideName, "guide6_2");
  guide->Complete();
  Cell(0)->Btn_ItemClick();
  Picker()->Btn_SelAction();
  // Then the map's next slot, and that slot's own steps.
  EXPECT_EQ(guide->m_GuideName, "guide7");
  guide->Complete();
  OpenSlot(1);
  EXPECT_EQ(guide->m_GuideName, "guide7_1");
}

}  // namespace
}  // namespace investigation_testing
