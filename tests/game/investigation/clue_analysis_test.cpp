// Timed clue analysis in the investigation window: the stamina price, the
// 600 s cap, the countdown and the finish-now price, the video halving, the
// full queue's pop-up, the toast, and when the clue save is written.
#include <filesystem>

#include "analyze_fixture.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "game/investigation/analyze_tip.h"
#include "game/shell/widgets/progress_bar.h"
#include "game/shell/window_cw.h"
#include "game/state/file_manager.h"
#include "game/state/language_manager.h"
#include "platform/ad_sdk.h"

namespace investigation_testing {
namespace {

// Start drives the window's own button, so a test that uses it covers the whole tap path. Tests
// that call Item()->Btn_ methods go straight to the handler instead.
class ClueAnalysisTest : public AnalyzeTest {
 protected:
  // Grants, opens the window, selects the clue and taps the start button.
  void Start(const std::string& id) {
    // The button carries no clue ID, so the selection made here decides which clue the tap
    // analyses.
    Select(id);
    Press(Window_Analyze::GetWindow()->gameObject(),
          "Panel/Body/AnalyzePanel/AnalyzeingObj/AnalyzeBtn");
  }
  static bool MessageBoxOpen() {
    // GetWindow may give null, and a window that exists may still be closed. Both count as no box.
    auto* cw = Window_CW::GetWindow();
    return cw && cw->IsOpen;
  }
  // Looks at the file on disk, so a test can delete the save and see whether anything writes it
  // again.
  static bool SaveExists() { return std::filesystem::exists(FileManager::PathOf("Mission1Clues")); }
};

TEST_F(ClueAnalysisTest, StartingChargesTheStaminaAndRunsTheAnalysisTime) {
  // The fixture starts with 50 stamina, so a price of 5 must leave 45.
  Grant({.id = "C9001", .analyzeTime = 90, .analyzeHp = "5"});
  OpenClues();
  Start("C9001");
  auto clue = ClueOf("C9001");
  EXPECT_EQ(GameDataManager::HP(), 45);
  EXPECT_TRUE(clue->IsAnalyze);
  // The clue stores the moment it ends, not the seconds left. Exact equality works because the
  // tests move the clock themselves.
  EXPECT_EQ(clue->ReasoningFinishTime, Now() + 90);
  EXPECT_EQ(GameDataManager::Instance().GetAnalyzeingCount(), 1);
  EXPECT_EQ(Item()->m_BtnText->text(), LanguageManager::GetText("SYS1039"));
  EXPECT_EQ(Panel()->m_DesText2->text(), LanguageManager::GetText("SYS1040"));
  EXPECT_FALSE(Item()->m_ActionBtn->activeSelf());
  EXPECT_TRUE(Item()->m_SpeedAnalyzeBtn->activeSelf());

  // With 30 of 90 s gone, 60 s are left, shown as "01:00", and the bar stands at 30/90, a third.
  Seconds(30);
  EXPECT_EQ(Item()->m_TimeText->text(), "01:00");
  EXPECT_NEAR(Item()->m_ProgressBar->Value(), 1.0 / 3, 0.02);
  // A second tap while it runs changes nothing.
  Press(Window_Analyze::GetWindow()->gameObject(),
        "Panel/Body/AnalyzePanel/AnalyzeingObj/AnalyzeBtn");
  EXPECT_EQ(GameDataManager::HP(), 45);
}

TEST_F(ClueAnalysisTest, TooLittleStaminaOpensTheBoxAndStartsNothing) {
  Grant({.id = "C9002", .analyzeHp = "5"});
  // One point below the price of 5, the closest value that must still be refused.
  GameDataManager::set_HP(4);
  OpenClues();
  Start("C9002");
  EXPECT_TRUE(MessageBoxOpen());
  EXPECT_EQ(GameDataManager::HP(), 4);
  EXPECT_FALSE(ClueOf("C9002")->IsAnalyze);
  EXPECT_EQ(GameDataManager::Instance().GetAnalyzeingCount(), 0);
}

TEST_F(ClueAnalysisTest, AnAnalysisLongerThanTenMinutesRunsTenAndIsLogged) {
  struct Case {
    int analyzeTime;
    int64_t runs;
    int logs;
  };
  int n = 0;
  // The cap itself is allowed: 600 runs in full without a log. From 601 on the time is cut to 600
  // and one error is logged, and 5000 ends the same way.
  for (const Case c : {Case{600, 600, 0}, Case{601, 600, 1}, Case{5000, 600, 1}}) {
    // Each round gets a fresh ID (C910, C911, C912), so the state left by a finished clue cannot
    // affect the next case.
    const std::string id = "C91" + std::to_string(n++);
    Grant({.id = id, .analyzeTime = c.analyzeTime, .analyzeHp = "0"});
    OpenClues();
    // The log count keeps growing over the rounds, so only the difference across Start belongs to
    // this case.
    const int before = CountLogs(engine::LogType::Error, "分析时间错误");
    Start(id);
    EXPECT_EQ(ClueOf(id)->ReasoningFinishTime, Now() + c.runs) << c.analyzeTime;
    EXPECT_EQ(CountLogs(engine::LogType::Error, "分析时间错误") - before, c.logs) << c.analyzeTime;
    // The bar starts empty however long the row says.
    EXPECT_LT(Item()->m_ProgressBar->Value(), 0.01f) << c.analyzeTime;
    // A finish time of -1 marks the analysis as over, and the frames after it let the state store
    // release the place. Without this the third round would meet a full queue, which holds two.
    ClueOf(id)->ReasoningFinishTime = -1;
    Frames(2);
  }
}

TEST_F(ClueAnalysisTest, FinishNowChargesThePriceOfTheTimeLeft) {
  struct Case {
    int64_t left;
    int gold;
  };
  int n = 0;
  // The rows agree with started minutes halved and rounded down: 61 s is 2 minutes and costs 1,
  // 121 s is 3 and still costs 1, 181 s is 4 and costs 2. At 60 s or less it is free.
  for (const Case c :
       {Case{60, 0}, Case{61, 1}, Case{120, 1}, Case{121, 1}, Case{181, 2}, Case{600, 5}}) {
    const std::string id = "C92" + std::to_string(n++);
    Grant({.id = id, .analyzeTime = 600, .analyzeHp = "0"});
    // Reset in each round, so the balance after the press is 20 minus this row's price alone.
    GameDataManager::set_Gold(20);
    OpenClues();
    Start(id);
    // Moving the end sets the time left without running the clock. FixedUpdate is then called by
    // hand, because the price and the icons are worked out there and must match the new time
    // before the press.
    ClueOf(id)->ReasoningFinishTime = Now() + c.left;
    Item()->FixedUpdate();
    EXPECT_EQ(Item()->speedUpAnalyzeGold, c.gold) << c.left;
    EXPECT_EQ(Item()->m_FreeText->activeSelf(), c.gold == 0) << c.left;
    EXPECT_EQ(Item()->m_ImageGoldIcon->activeSelf(), c.gold > 0) << c.left;
    Press(Window_Analyze::GetWindow()->gameObject(),
          "Panel/Body/AnalyzePanel/AnalyzeingObj/SpeedAnalyzeBtn");
    EXPECT_EQ(GameDataManager::Gold(), 20 - c.gold) << c.left;
    // The press sets StateAnalyze at once, but IsAnalyze and the queue count are only checked
    // after two frames, when the state store has caught up.
    EXPECT_EQ(ClueOf(id)->StateAnalyze, 1) << c.left;
    Frames(2);  // the state store ends it
    EXPECT_FALSE(ClueOf(id)->IsAnalyze) << c.left;
    EXPECT_EQ(GameDataManager::Instance().GetAnalyzeingCount(), 0) << c.left;
  }
}

TEST_F(ClueAnalysisTest, FinishNowWithTooLittleGoldChangesNothing) {
  Grant({.id = "C9003", .analyzeTime = 600, .analyzeHp = "0"});
  // One gold against a price of 5 for the full 600 s.
  GameDataManager::set_Gold(1);
  OpenClues();
  Start("C9003");
  Item()->FixedUpdate();
  ASSERT_EQ(Item()->speedUpAnalyzeGold, 5);
  Item()->Btn_SpeedClick();
  EXPECT_TRUE(MessageBoxOpen());
  EXPECT_EQ(GameDataManager::Gold(), 1);
  EXPECT_TRUE(ClueOf("C9003")->IsAnalyze);
  // A refused purchase must not leave -1 here, since the state store would then end the analysis
  // unpaid.
  EXPECT_NE(ClueOf("C9003")->ReasoningFinishTime, -1);
}

TEST_F(ClueAnalysisTest, AReplayChargesNoStaminaAndFinishesForFree) {
  Grant({.id = "C9004", .analyzeTime = 600, .analyzeHp = "5"});
  // The flag sits on the shared GameDataManager, so the test puts it back at its end.
  GameDataManager::Instance().isCaseBackGame = true;
  OpenClues();
  Select("C9004");
  // The label shows the replay price, although the row itself asks for 5.
  EXPECT_EQ(Item()->m_HPText->text(), "0");
  Start("C9004");
  EXPECT_EQ(GameDataManager::HP(), 50);
  Item()->FixedUpdate();
  EXPECT_EQ(Item()->speedUpAnalyzeGold, 0);
  EXPECT_TRUE(Item()->m_FreeText->activeSelf());
  Item()->Btn_SpeedClick();
  // Outside a replay the same 600 s would cost 5 gold and leave 15.
  EXPECT_EQ(GameDataManager::Gold(), 20);
  EXPECT_EQ(ClueOf("C9004")->StateAnalyze, 1);
  GameDataManager::Instance().isCaseBackGame = false;
}

TEST_F(ClueAnalysisTest, InCase5NothingIsAnalysedBeforeTheWardsCluesAreAllFound) {
  Paragraph("S6168", {"C5001_2"});
  Grant({.id = "C9005", .analyzeTime = 30, .analyzeHp = "5"});
  // The value is the last finished case, so 4 means that case 5 is being played.
  GameDataManager::set_LastMission(4);
  OpenClues();
  Start("C9005");
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6168");
  EXPECT_FALSE(ClueOf("C9005")->IsAnalyze);
  EXPECT_EQ(GameDataManager::HP(), 50);
  TapToEnd();
  EXPECT_TRUE(Watched("S6168"));
  // This stored value opens the way for the second Start, which then charges the 5 stamina that
  // the first one left untouched.
  GameDataManager::SaveOperationData("M5Role1DiePanelClueGetAll", "1");
  Start("C9005");
  EXPECT_TRUE(ClueOf("C9005")->IsAnalyze);
  EXPECT_EQ(GameDataManager::HP(), 45);
  // Only case 5 waits for its ward.
  GameDataManager::set_LastMission(5);
  // Set back to "0", so that the next start can only succeed because of the case number. C9005
  // still runs, and C9006 takes the second place.
  GameDataManager::SaveOperationData("M5Role1DiePanelClueGetAll", "0");
  Grant({.id = "C9006", .analyzeTime = 30, .analyzeHp = "5"});
  OpenClues();
  Start("C9006");
  EXPECT_TRUE(ClueOf("C9006")->IsAnalyze);
}

TEST_F(ClueAnalysisTest, AVideoHalvesTheTimeLeftOnceAndAtAMinuteEndsTheAnalysis) {
  Grant({.id = "C9005", .analyzeTime = 600, .analyzeHp = "0"});
  Grant({.id = "C9006", .analyzeTime = 600, .analyzeHp = "0"});
  OpenClues();
  Start("C9005");
  auto clue = ClueOf("C9005");
  // 61 is the shortest whole number of seconds that is halved rather than ended. Half of it,
  // rounded up, leaves 31.
  clue->ReasoningFinishTime = Now() + 61;
  const int ads = GameDataManager::AdCount();
  Item()->Btn_LookVideoClick();
  VideoDone();
  EXPECT_EQ(platform::AdSdk::Get().ShownCount(platform::AdKind::Rewarded), 1);
  EXPECT_EQ(clue->ReasoningFinishTime, Now() + 31);
  EXPECT_TRUE(clue->IsLookVideo);
  EXPECT_EQ(GameDataManager::AdCount(), ads + 1);

  // Once per clue: the second tap plays nothing and says so.
  Item()->Btn_LookVideoClick();
  // Run even though no video should have started: one that did would finish here and show up in
  // the checks below.
  VideoDone();
  EXPECT_EQ(platform::AdSdk::Get().ShownCount(platform::AdKind::Rewarded), 1);
  EXPECT_EQ(FloatingText(), LanguageManager::GetText("SYS1071"));
  EXPECT_EQ(clue->ReasoningFinishTime, Now() + 31);

  Start("C9006");
  auto other = ClueOf("C9006");
  // At 60 s the video does not leave 30 but writes -1, and one frame later the state store has
  // turned that into a finished analysis.
  other->ReasoningFinishTime = Now() + 60;
  Item()->Btn_LookVideoClick();
  VideoDone();
  EXPECT_EQ(other->ReasoningFinishTime, -1);
  Frames(1);
  EXPECT_EQ(other->StateAnalyze, 1);
  EXPECT_FALSE(other->IsAnalyze);
}

TEST_F(ClueAnalysisTest, AVideoClosedEarlyLeavesTheAnalysisAsItWas) {
  Grant({.id = "C9007", .analyzeTime = 600, .analyzeHp = "0"});
  OpenClues();
  Start("C9007");
  // Kept as an absolute time, so it can be compared after the video however long that ran.
  const int64_t end = ClueOf("C9007")->ReasoningFinishTime;
  platform::AdSdk::Get().SetOutcome(platform::VideoOutcome::ClosedEarly);
  Item()->Btn_LookVideoClick();
  VideoDone();
  EXPECT_EQ(ClueOf("C9007")->ReasoningFinishTime, end);
  EXPECT_FALSE(ClueOf("C9007")->IsLookVideo);
  // Not used: a later video still may halve it.
  platform::AdSdk::Get().SetOutcome(platform::VideoOutcome::Rewarded);
  Item()->Btn_LookVideoClick();
  VideoDone();
  EXPECT_TRUE(ClueOf("C9007")->IsLookVideo);
}

TEST_F(ClueAnalysisTest, AFullQueueOffersToFinishTheAnalysisThatEndsFirst) {
  Grant({.id = "C9010", .analyzeTime = 300, .analyzeHp = "0"});
  Grant({.id = "C9011", .analyzeTime = 100, .analyzeHp = "0"});
  Grant({.id = "C9012", .analyzeTime = 200, .analyzeHp = "0"});
  OpenClues();
  Start("C9010");
  Start("C9011");
  // Both places are taken, so this start opens the pop-up instead. Of the two running clues, C9011
  // with 100 s ends before C9010 with 300 s.
  Start("C9012");
  ASSERT_NE(Pop(), nullptr);
  EXPECT_TRUE(Pop()->IsShown());
  EXPECT_FALSE(ClueOf("C9012")->IsAnalyze);
  ASSERT_NE(Pop()->m_ClueInfo, nullptr);
  EXPECT_EQ(Pop()->m_ClueInfo->ID, "C9011");
  EXPECT_EQ(Pop()->speedUpAnalyzeGold, 1);  // 100 s left

  Press(Pop()->gameObject(), "PopTran/OkBtn");
  EXPECT_FALSE(Pop()->IsShown());
  EXPECT_EQ(GameDataManager::Gold(), 19);
  // OK pays and writes -1 to C9011 at once, but C9012 has to wait for the place to come free,
  // which is why its start comes later.
  EXPECT_EQ(ClueOf("C9011")->ReasoningFinishTime, -1);
  EXPECT_FALSE(ClueOf("C9012")->IsAnalyze);  // a tenth of a second later
  Seconds(0.15);
  EXPECT_EQ(ClueOf("C9011")->StateAnalyze, 1);
  EXPECT_TRUE(ClueOf("C9012")->IsAnalyze);
  EXPECT_TRUE(ClueOf("C9010")->IsAnalyze);
  // C9010 and C9012: the finished clue's place went to the one that was waiting.
  EXPECT_EQ(GameDataManager::Instance().GetAnalyzeingCount(), 2);
}

TEST_F(ClueAnalysisTest, ThePopUpOnAnAnalysisThatEndedMeanwhileChargesNothing) {
  struct Case {
    const char* what;
    bool replay;
    bool buyAllGold;
    bool endsMeanwhile;
  };
  int n = 0;
  for (const Case c :
       {Case{"ended meanwhile", false, false, true}, Case{"replay", true, false, false},
        Case{"all-gold gift", false, true, false}}) {
    // The declarators are evaluated from left to right, so the increments are well ordered: the
    // first round uses C930, C931 and C932, the next goes on with C933.
    const std::string a = "C93" + std::to_string(n++), b = "C93" + std::to_string(n++),
                      third = "C93" + std::to_string(n++);
    Grant({.id = a, .analyzeTime = 500, .analyzeHp = "0"});
    // Shorter than the first clue's 500 s, so this is the one the pop-up offers, and with 400 s
    // left it would normally cost gold.
    Grant({.id = b, .analyzeTime = 400, .analyzeHp = "0"});
    Grant({.id = third, .analyzeTime = 300, .analyzeHp = "0"});
    GameDataManager::Instance().isCaseBackGame = c.replay;
    GameDataManager::SaveSetting("BuyAllGold", c.buyAllGold ? "1" : "0");
    GameDataManager::set_Gold(20);
    OpenClues();
    Start(a);
    Start(b);
    Start(third);
    ASSERT_TRUE(Pop()->IsShown()) << c.what;
    if (c.endsMeanwhile) {
      // Ending the offered clue frees its place, so the pop-up closes without a press and the
      // third clue starts unpaid.
      ClueOf(b)->ReasoningFinishTime = Now();
      Seconds(0.05);  // the state store ends it; the pop-up's next step sees it
      EXPECT_FALSE(Pop()->IsShown()) << c.what;
    } else {
      Press(Pop()->gameObject(), "PopTran/OkBtn");
    }
    Seconds(0.15);
    EXPECT_EQ(GameDataManager::Gold(), 20) << c.what;
    EXPECT_TRUE(ClueOf(third)->IsAnalyze) << c.what;
    // The middle clue is already over. Ending the other two empties the queue, so the next row can
    // fill it again.
    for (const auto& id : {a, third}) ClueOf(id)->ReasoningFinishTime = -1;
    Frames(2);
  }
  GameDataManager::Instance().isCaseBackGame = false;
  GameDataManager::SaveSetting("BuyAllGold", "0");
}

TEST_F(ClueAnalysisTest, TheQueueCounterShowsTheFreePlaces) {
  Grant({.id = "C9020", .analyzeTime = 300, .analyzeHp = "0"});
  OpenClues();
  Frames(1);
  const std::string counter = "Panel/Body/AnalyzePanel/QueueItem/Text";
  // Free places come first, then the total: "2/2" with nothing running, "1/2" after one start.
  EXPECT_EQ(TextAt(Window_Analyze::GetWindow()->gameObject(), counter), "2/2");
  Start("C9020");
  EXPECT_EQ(TextAt(Window_Analyze::GetWindow()->gameObject(), counter), "1/2");
}

TEST_F(ClueAnalysisTest, TheSaveIsWrittenWhenTheStateChangesNotOnEveryStep) {
  Grant({.id = "C9030", .analyzeTime = 300, .analyzeHp = "0"});
  OpenClues();
  Start("C9030");
  // Removed after the start, so the file can only exist later if something wrote it anew.
  FileManager::DeleteFile("Mission1Clues");
  Seconds(3);  // the countdown runs, nothing changes in the save
  EXPECT_FALSE(SaveExists());
  // 300 - 3 = 297 s. This shows that the countdown really ran during the steps that wrote nothing.
  EXPECT_EQ(Item()->m_TimeText->text(), "04:57");
  // The video moves the finish time and marks the clue as used, which is a change worth saving.
  Item()->Btn_LookVideoClick();
  VideoDone();
  EXPECT_TRUE(SaveExists());
}

TEST_F(ClueAnalysisTest, AFinishedAnalysisShowsTheToastOutsideTheWindowAndItsButtonOpensTheClue) {
  Grant({.id = "C9040", .analyzeTime = 60, .analyzeHp = "0"});
  OpenClues();
  Start("C9040");
  // Closed before the clock moves, because the toast is only expected while the window is not
  // open.
  Window_Analyze::CloseWindow_Analyze();
  SetNow(Now() + 60);
  Frames(1);
  auto clue = ClueOf("C9040");
  EXPECT_EQ(clue->StateAnalyze, 1);
  AnalyzeTip* tip = AnalyzeTip::Instance();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->m_ClueNameText->text(),
            LanguageManager::GetText("CN1001") + " " + LanguageManager::GetText("SYS1032"));
  Seconds(0.3);
  auto* rect = engine::RectTransform::Of(tip->gameObject());
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, AnalyzeTip::kShownY);
  // Counted from the toast's appearance this is 3.9 s, enough for it to stay a while and slide out
  // by itself.
  Seconds(3.6);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, AnalyzeTip::kHiddenY);

  // Shown again, and followed to the clue.
  tip->ShowTip(clue);
  Seconds(0.3);
  Press(tip->gameObject(), "GoBtn");
  ASSERT_TRUE(Window_Analyze::IsShown());
  EXPECT_TRUE(Panel()->gameObject()->activeInHierarchy());
  ASSERT_TRUE(Panel()->m_NowSelectClue);
  EXPECT_EQ(Panel()->m_NowSelectClue->m_Info->ID, "C9040");
  // Following the toast hides it within 0.3 s, without waiting for its own time to run out.
  Seconds(0.3);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, AnalyzeTip::kHiddenY);
}

TEST_F(ClueAnalysisTest, NoToastWhileTheWindowIsOpen) {
  Grant({.id = "C9041", .analyzeTime = 60, .analyzeHp = "0"});
  OpenClues();
  Start("C9041");
  SetNow(Now() + 60);
  Seconds(0.05);
  EXPECT_EQ(ClueOf("C9041")->StateAnalyze, 1);
  AnalyzeTip* tip = AnalyzeTip::Instance();
  // The toast may not exist yet, or may still hold a clue from before. Either is fine as long as
  // it was not given this one.
  if (tip) {
    EXPECT_NE(tip->m_clue, ClueOf("C9041"));
  }
  // The widget has moved on to the result.
  EXPECT_FALSE(Item()->m_Analyzeing);
  EXPECT_TRUE(Panel()->m_ConfirmImage->gameObject()->activeSelf());
}

}  // namespace
}  // namespace investigation_testing
