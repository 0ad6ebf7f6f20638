// The rules helper: what a finished paragraph unlocks, paragraphs played
// once, the interstitial pacing and whether the case may be closed.
#include "game/investigation/game_factory.h"
#include "accusation_fixture.h"
#include "chat_fixture.h"
#include "core/sdk_tools_time.h"
#include "game/shell/mission_manager.h"
#include "platform/ad_sdk.h"
#include "sdk/ad_manager.h"

namespace investigation_testing {
namespace {

class EndRulesTest : public ChatTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because Speaker works on the state it prepares.
    ChatTest::SetUp();
    Speaker("C5001_1", "R1001");
  }
  // Plays the paragraph to its end and records its callback.
  void PlayToEnd(const std::string& id) {
    // The id recorded is the one the helper hands back, not the one asked for. The two can differ:
    // a paragraph that leads into a call reports the call's id.
    GameFactory::StartChat(
        id, [this](const std::string& got) { ended.push_back(got); }, true);
    TapToEnd();
  }
  // Closes reveal pop-ups one by one, noting each, until none is open.
  std::vector<std::string> Reveals(int limit = 10) {
    std::vector<std::string> seen;
    // The limit turns a chain that keeps opening pop-ups into a failed comparison instead of an
    // endless loop.
    for (int i = 0; i < limit && !RevealShown().empty(); ++i) {
      // The name is read before closing, since closing may bring up the next pop-up or leave none.
      seen.push_back(RevealShown());
      CloseReveal();
    }
    return seen;
  }
  GameDataManager& data() { return GameDataManager::Instance(); }
  std::vector<std::string> ended;
};

TEST_F(EndRulesTest, TwoSuspectsWithTheFirstKnownGiveOnePopUpThenTheGuess) {
  // With R1001 held beforehand, only R1002 of the two listed suspects is new, so a single suspect
  // pop-up is due.
  data().AddRole("R1001", true);
  Paragraph("S9100", {"C5001_1"}, "R1001,R1002", "G1001");
  PlayToEnd("S9100");
  EXPECT_TRUE(ended.empty()) << "the chain waits on the pop-ups";
  EXPECT_EQ(RevealShown(), "UnLockRole");
  EXPECT_NE(data().GetMissionRoleByID("R1002"), nullptr);
  // The guess step runs only once the suspect pop-up is closed. Until then neither its pop-up nor
  // its entry in the mission data exists.
  EXPECT_EQ(data().GetMissionGuessInfoByID("G1001"), nullptr) << "the guess comes after";
  CloseReveal();
  EXPECT_EQ(RevealShown(), "UnLockGuess");
  EXPECT_NE(data().GetMissionGuessInfoByID("G1001"), nullptr);
  CloseReveal();
  EXPECT_EQ(RevealShown(), "");
  EXPECT_EQ(ended, (std::vector<std::string>{"S9100"}));
}

TEST_F(EndRulesTest, WhatIsHeldAlreadyIsNeitherAnnouncedNorAddedTwice) {
  data().AddRole("R1001", true);
  data().AddGuess("G1001", true);
  data().AddClue("C1001", true);
  // Unlike the comma list in the test above, these lists use semicolons and end with one. The
  // trailing separator must not count as a further id.
  Paragraph("S9101", {"C5001_1"}, "R1001;", "G1001", "C1001;C1002;");
  PlayToEnd("S9101");
  // C1002 is new, yet nothing pops up: the paragraph's clues are added silently, and the held
  // suspect and guess are skipped.
  EXPECT_EQ(Reveals(), std::vector<std::string>{});
  EXPECT_EQ(ended, (std::vector<std::string>{"S9101"}));
  int copies = 0;
  // Counting the whole list is what exposes a duplicate; a look-up by id would succeed with one
  // copy or with two.
  for (auto& c : data().GetMissionClues()) copies += c->ID == "C1001";
  EXPECT_EQ(copies, 1);
  EXPECT_NE(data().GetMissionClue("C1002"), nullptr);
}

TEST_F(EndRulesTest, ACallPlaysOnThePhoneAndGrantsNoCluesOfItsOwnParagraph) {
  struct Case {
    const char* what;
    std::string call, clues;
    std::vector<std::string> ended;
    bool clueGranted;
  };
  // In the first row S9110 ends, S9111 follows as a call, only S9111 is reported and C1002 is
  // withheld. In the last row there is no call, so S9110 itself is reported and C1002 is granted.
  const Case cases[] = {
      {"call and clues", "S9111", "C1002", {"S9111"}, false},
      {"call alone", "S9111", "", {"S9111"}, false},
      {"clues alone", "", "C1002", {"S9110"}, true},
  };
  Paragraph("S9111", {"C5001_2"});
  for (const Case& c : cases) {
    // Clues and recorded ids outlive a row, so both are cleared to keep the rows independent of
    // their order.
    data().ClearMissionClues();
    ended.clear();
    Paragraph("S9110", {"C5001_1"}, "", "", c.clues, c.call);
    PlayToEnd("S9110");
    if (!c.call.empty()) {
      // This has to be fatal, because the checks below go through the open chat.
      ASSERT_TRUE(ChatOpen()) << c.what;
      EXPECT_EQ(Chat()->m_ParagraphId, c.call) << c.what;
      EXPECT_TRUE(Chat()->PhoneShownForTests()) << c.what;
      // The played mark is already saved while the call is still running, not at its end.
      EXPECT_TRUE(GameDataManager::GetOperationData("xxchat_" + c.call)) << c.what;
      TapToEnd();
      EXPECT_FALSE(Chat()->PhoneShownForTests()) << c.what;
    }
    EXPECT_EQ(ended, c.ended) << c.what;
    EXPECT_EQ(data().GetMissionClue("C1002") != nullptr, c.clueGranted) << c.what;
  }
}

TEST_F(EndRulesTest, ASuspectsAnalysedQuestionClueBecomesANewQuestion) {
  data().AddClue("C1002", true);  // a question clue of R1001
  auto clue = data().GetMissionClue("C1002");
  ASSERT_NE(clue, nullptr);
  ASSERT_EQ(clue->AnalyzeOrAsk, 2);
  // The clue must count as analysed before the paragraph ends, because the check for new questions
  // is part of the end chain.
  clue->StateAnalyze = 1;
  Paragraph("S9120", {"C5001_1"}, "R1001");
  PlayToEnd("S9120");
  // R1001 is one of case 1's default suspects: no suspect pop-up.
  EXPECT_EQ(Reveals(), (std::vector<std::string>{"FindNewTip"}));
  EXPECT_TRUE(data().GetMissionClue("C1002")->isNewAsk);
  EXPECT_EQ(ended, (std::vector<std::string>{"S9120"}));
}

TEST_F(EndRulesTest, AnAbandonedSuspectChainDoesNotShiftTheNextOne) {
  // Neither id is held, so this chain needs two pop-ups, and the test closes only the first.
  Paragraph("S9130", {"C5001_1"}, "X1001,X1002");
  PlayToEnd("S9130");
  CloseReveal();  // X1001 announced; X1002's pop-up stays open, the chain is left
  ASSERT_EQ(RevealShown(), "UnLockRole");
  int done = 0;
  // The new chain starts while the old one's pop-up is still open. A list position carried over
  // from the old chain would skip X1003 and give one pop-up instead of two.
  GameFactory::UnLockRole("X1003,X1004", [&] { ++done; });
  // Each of the new chain's unknown ids is announced, from its first.
  EXPECT_EQ(Reveals(), (std::vector<std::string>{"UnLockRole", "UnLockRole"}));
  // The callback belongs to the whole list and runs once, not once for each suspect.
  EXPECT_EQ(done, 1);
}

TEST_F(EndRulesTest, ParagraphsPlayedOnceAndGuessParagraphs) {
  Paragraph("S9140", {"C5001_1"});
  int calls = 0;
  GameFactory::CanStartChat("S9140", [&](const std::string&) { ++calls; });
  TapToEnd();
  // A paragraph already played neither opens the chat nor calls back, and an empty id is treated
  // alike. The single call counted below therefore comes from the first start.
  GameFactory::CanStartChat("S9140", [&](const std::string&) { ++calls; });
  GameFactory::CanStartChat("", [&](const std::string&) { ++calls; });
  EXPECT_FALSE(ChatOpen());
  EXPECT_EQ(calls, 1);

  Paragraph("S9141", {"C5001_1"});
  int back = 0;
  // The order is guess added, paragraph played, pop-up shown, callback run. The paragraph is
  // marked as played as soon as it starts.
  GameFactory::UnLockGuess("S9141", "G1002", [&] { ++back; });
  EXPECT_TRUE(GameDataManager::GetOperationData("xxchat_S9141"));
  EXPECT_NE(data().GetMissionGuessInfoByID("G1002"), nullptr) << "added before the paragraph";
  TapToEnd();
  EXPECT_EQ(Reveals(), (std::vector<std::string>{"UnLockGuess"}));
  EXPECT_EQ(back, 1);

  // Taking the guess away shows what the second call does: with the paragraph already watched it
  // only runs the callback and does not add the guess again.
  data().RemoveMissionGuess("G1002");
  GameFactory::UnLockGuess("S9141", "G1002", [&] { ++back; });  // watched: at once
  EXPECT_EQ(back, 2);
  EXPECT_FALSE(ChatOpen());
  EXPECT_EQ(data().GetMissionGuessInfoByID("G1002"), nullptr);
}

// Judges the pacing rules by how far the SDK's own count of shown interstitials moves around a
// call.
class InterAdTest : public ChatTest {
 protected:
  static platform::AdSdk& Sdk() { return platform::AdSdk::Get(); }
  static int Shown() { return Sdk().ShownCount(platform::AdKind::Interstitial); }
  static int64_t Now() { return Z_SDK::Tools::GetNowTimeStamp(); }
  // The network's interstitial loads after the ads start and keeps 6 s
  // between shows: wait for it, so only the game's own rules decide.
  void AdReady() {
    // The limit of 10 leaves room for the 6 s gap. A failure here ends only this helper, and the
    // calling test carries on.
    ASSERT_TRUE(StepUntil([] { return AdManager::IsInterAdOk(AdManager::kAutoAdType); }, 10));
  }
  // The close comes from the SDK's thread and runs on the main thread.
  void AdDone() {
    // Waiting comes first: a frame stepped too early could pass before the close has been queued
    // for the main thread.
    Sdk().WaitIdle();
    Frames(1);
  }
};

TEST_F(InterAdTest, NamedPointsKeepTheirSpacingExceptTheOpeningOnes) {
  struct Case {
    int type;
    int64_t sinceLast;
    bool shown;
  };
  // Type 2 is refused at 120 s and shown at 121 s, so more than 120 s must have passed. Type 1 is
  // shown after only 10 s, so that spacing does not bind it.
  const Case cases[] = {{1, 10, true}, {2, 120, false}, {2, 121, true}, {2, 10, false}};
  for (const Case& c : cases) {
    AdReady();
    // Without clearing the once-per-case mark, the last row would be refused because the third row
    // had shown type 2, and would prove nothing about spacing.
    GameDataManager::SaveOperationData("ShowInterAd" + std::to_string(c.type), "0");
    // Set after AdReady, because time that passes during the wait would otherwise be added to
    // sinceLast.
    GameFactory::showTime = Now() - c.sinceLast;
    const int before = Shown();
    GameFactory::ShowInterAd("M2开场动画", c.type);
    AdDone();
    EXPECT_EQ(Shown() - before, c.shown ? 1 : 0) << c.type << " after " << c.sinceLast << " s";
    if (c.shown) {
      EXPECT_EQ(GameFactory::showTime, Now());
      EXPECT_TRUE(GameDataManager::GetOperationData("ShowInterAd" + std::to_string(c.type)));
    }
  }
}

TEST_F(InterAdTest, ANamedPointShowsOncePerCaseAndNeverInAReplay) {
  AdReady();
  GameFactory::ShowInterAd("M1进入老赵的房间", 2);
  AdDone();
  EXPECT_EQ(Shown(), 1);
  AdReady();
  // A last show at time 0 rules out the spacing, so only the saved mark can refuse the repeat.
  GameFactory::showTime = 0;
  GameFactory::ShowInterAd("M1进入老赵的房间", 2);
  AdDone();
  EXPECT_EQ(Shown(), 1) << "once per case save";
  // No new wait is needed, since the refused call left the ready interstitial unused.
  GameFactory::ShowInterAd("M2开场动画", 1);
  AdDone();
  EXPECT_EQ(Shown(), 2) << "the other type has its own mark";

  // With both marks cleared, the spacing satisfied and an ad ready, the replay flag is the one
  // thing left to refuse.
  GameDataManager::SaveOperationData("ShowInterAd1", "0");
  GameDataManager::SaveOperationData("ShowInterAd2", "0");
  AdReady();
  GameFactory::showTime = 0;
  GameDataManager::Instance().isCaseBackGame = true;
  EXPECT_FALSE(GameFactory::canShowInterAd(1));
  GameFactory::ShowInterAd("M2开场动画", 1);
  EXPECT_EQ(Shown(), 2);
  // The replay flag is lowered again so that the next refusal comes from the BuyAllGift setting.
  GameDataManager::Instance().isCaseBackGame = false;
  GameDataManager::SaveSetting("BuyAllGift", "1");
  EXPECT_FALSE(GameFactory::canShowInterAd(2));
}

TEST_F(InterAdTest, TheOrdinaryPointWaitsForItsCountdownAndSpacesFromTheClose) {
  std::vector<bool> results;
  auto record = [&](bool shown) { results.push_back(shown); };
  // The countdown has not run out, so the callback gets false at once and the log names the 600
  // still to wait.
  GameFactory::ShowInterAd("普通场景插页", record);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(CountLogs("插页广告未准备好!剩余倒计时:600"), 1);

  // Raising the flag by hand stands for the countdown having run out.
  GameFactory::isInterstitialWaitTimeOK = true;
  AdReady();
  // Holding the ad open separates the moment of asking from the moment of closing, here by 30 s.
  Sdk().SetHoldOpen(true);
  GameFactory::ShowInterAd("普通场景插页", 2);
  ASSERT_TRUE(Sdk().IsPlaying());
  Seconds(30);  // the spacing starts when it closes, not when it was asked for
  const int64_t askedAt = Now() - 30;
  Sdk().Finish();
  AdDone();  // the close runs on the next frame
  EXPECT_EQ(GameFactory::showTime, Now());
  EXPECT_GE(GameFactory::showTime, askedAt + 30);
  // The close starts a new countdown: the flag drops and the wait becomes 5 instead of the first
  // 600.
  EXPECT_FALSE(GameFactory::isInterstitialWaitTimeOK);
  EXPECT_FLOAT_EQ(GameFactory::interstitialAdWaitTime, 5);

  Sdk().SetHoldOpen(false);
  AdReady();
  GameFactory::isInterstitialWaitTimeOK = true;
  // The ad above has only just closed, so the last show is moved 121 s back to keep the spacing
  // from refusing this one.
  GameFactory::showTime = Now() - 121;
  GameFactory::ShowInterAd("普通场景插页", record);
  AdDone();
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  AdReady();
  // This follows directly on a close, with no countdown flag raised and no show time moved back,
  // and is still shown.
  GameFactory::ShowInterAd("M3进入天台", [&](bool shown) { results.push_back(shown); });
  AdDone();
  EXPECT_EQ(results.back(), true) << "other points need only a ready interstitial";
  Sdk().SetReady(false);
  GameFactory::ShowInterAd("M3进入天台", record);
  EXPECT_EQ(results.back(), false);
  // The two are the first refusal, whose longer message begins with the same words, and the one
  // just above.
  EXPECT_EQ(CountLogs("插页广告未准备好!"), 2);
}

// Gives the case record five steps in a fixed order, so a test can choose which guesses are
// verified and see which steps count towards closing.
class CanCloseCaseTest : public CloseCaseRecordTest {
 protected:
  void SetUp() override {
    CloseCaseRecordTest::SetUp();
    // A fatal failure in the base set-up returns only from that method, so this stops before info
    // is used unprepared.
    if (HasFatalFailure()) return;
    // Role_R1002 is never verified in these tests, yet the case can become closable, so that step
    // is not counted. The order matters too: the last test cuts the list after the third entry.
    for (const char* guess : {"G1001", "G1002", "Role_R1002", "G1003", "G1004"}) {
      CloseCaseFlows flow;
      flow.GuessID = guess;
      info->Flows.push_back(flow);
    }
  }
  // Exactly these guesses verified.
  static void Verified(std::initializer_list<const char*> guesses) {
    auto& data = GameDataManager::Instance();
    // Guesses verified for an earlier row would otherwise still count.
    for (const char* g : {"G1001", "G1002", "G1003", "G1004"}) data.RemoveMissionGuessMapData(g);
    // The class name is needed: a plain Verified would call this method again without end.
    CloseCaseRecordTest::Verified(guesses);
  }
};

TEST_F(CanCloseCaseTest, CaseOneFirstNeedsItsTwoTeachingGuessesThenTheOthers) {
  struct Case {
    bool firstCloseDone;
    std::initializer_list<const char*> verified;
    bool closable;
  };
  // Before the first close G1001 and G1002 are enough, and G1003 with G1004 are not. After it the
  // demand is reversed, and one of the two is too few.
  const Case cases[] = {
      {false, {"G1001", "G1002"}, true},
      {false, {"G1001"}, false},
      {false, {"G1003", "G1004"}, false},
      {true, {"G1001", "G1002"}, false},  // the teaching guesses are skipped
      {true, {"G1003"}, false},
      {true, {"G1003", "G1004"}, true},
  };
  for (const Case& c : cases) {
    GameDataManager::set_IsCloseCaseOK_1(c.firstCloseDone);
    Verified(c.verified);
    EXPECT_EQ(GameFactory::CanCloseCase(), c.closable)
        << c.firstCloseDone << " " << c.verified.size();
  }
}

TEST_F(CanCloseCaseTest, NoCountedFlowOrNoRecordMeansNotClosable) {
  GameDataManager::set_IsCloseCaseOK_1(true);
  Verified({"G1001", "G1002"});
  // G1001, G1002 and Role_R1002 remain, and none of them counts now. An empty set of demands must
  // give false rather than pass as all fulfilled.
  info->Flows.erase(info->Flows.begin() + 3, info->Flows.end());  // only skipped steps left
  EXPECT_FALSE(GameFactory::CanCloseCase());
  // With the record gone the answer is again false, and the log says so.
  GameDataManager::mCloseCaseDataDic.erase("CC1001");
  EXPECT_FALSE(GameFactory::CanCloseCase());
  EXPECT_GE(CountLogs("当前关卡结案流程数据为空 CloseCaseInfo is  null"), 1);
}

}  // namespace
}  // namespace investigation_testing
