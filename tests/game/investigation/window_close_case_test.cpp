// The accusation window: its flows, its dialogue player, evidence and
// suspect answers, the revive offer and the solved sequence.
#include "game/investigation/window_close_case.h"

#include "accusation_fixture.h"
#include "engine/image.h"
#include "game/investigation/choose_role.h"
#include "game/investigation/close_case_anims.h"
#include "game/investigation/close_case_items.h"
#include "game/investigation/close_case_pops.h"
#include "game/shell/game_manager.h"
#include "game/shell/mission_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/widgets/chat_role.h"
#include "game/shell/widgets/ui_control_scroll_flow.h"
#include "game/shell/window_cw.h"
#include "platform/ad_sdk.h"
#include "sdk/ad_manager.h"

namespace investigation_testing {
namespace {

class CloseCaseWindowTest : public AccusationTest {
 protected:
  // Case 1 after its teaching close: two evidence flows.
  void RealClose() {
    // With the teaching close marked done, F1001 is passed over although it is first in the list,
    // and the case opens on F2001.
    GameDataManager::set_IsCloseCaseOK_1(true);
    SetFlows({Flow("F1001", "G1001"), Flow("F2001", "G2001"), Flow("F2002", "G2002")});
    // G2009 answers none of the flows, which makes it the wrong evidence for the tests below.
    Verified({"G2001", "G2002", "G2009"});
  }
  // From a flow's dialogue to the answer being awaited.
  void ToAnswer() {
    PlayChat();
    Seconds(2);
  }
  // A wrong evidence played through to the revive offer.
  void WrongToRevive(const std::string& guess) {
    ToAnswer();
    Present(guess);
    Seconds(4);
    PlayChat();
  }
  // FindWindow can return a message box that exists but is closed, so IsOpen decides.
  static bool CwShown() {
    auto* cw = WindowManager::Instance()->FindWindow(WindowName::Window_CW);
    return cw && cw->IsOpen;
  }
};

TEST_F(CloseCaseWindowTest, CaseOneTeachingCloseExplainsWrongAnswersAndDropsItsGuesses) {
  // Three flows go in and two are played: F1001 and F1002 make up the teaching close, F1003 is
  // there to be left out.
  SetFlows({Flow("F1001", "G1001"), Flow("F1002", "G1002"), Flow("F1003", "G1003")});
  auto& data = GameDataManager::Instance();
  data.AddGuess("G1001", true);
  data.AddGuess("G1002", true);
  Verified({"G1001", "G1002"});
  // Tip 1005 is put in if absent, so that its removal can be seen at the end.
  if (!GameDataManager::tipData->GetTipInfoByID(1005)) {
    auto tip = std::make_shared<TipsInfo>();
    tip->ID = 1005;
    GameDataManager::tipData->TipConsume.push_back(tip);
  }
  ASSERT_NE(Start(), nullptr);
  EXPECT_FALSE(Shown("ExitBtn")) << "no way out of the teaching close";
  EXPECT_EQ(Win()->m_NowFlow->FlowID, "F1001");

  ToAnswer();
  EXPECT_TRUE(Shown("ChooseGuess/GuessList"));
  // G1002 is verified and on offer, but F1001 wants G1001. In the teaching close the mistake costs
  // nothing: no card flies, no revive is offered, and the flow index stays 0.
  Present("G1002");
  EXPECT_EQ(Win()->m_ParagraphId, "SA1005") << "a wrong answer only explains";
  EXPECT_FALSE(Shown("MoveGuessItem"));
  EXPECT_FALSE(Shown("AskRole"));
  PlayChat();
  EXPECT_TRUE(Shown("AskRole"));
  EXPECT_TRUE(Shown("ChooseGuess/GuessList")) << "the same question stays open";
  EXPECT_FALSE(Shown("VideoGoPop"));
  EXPECT_EQ(Win()->m_FlowIndex, 0);

  Present("G1001");
  Seconds(4);
  EXPECT_EQ(Win()->m_ParagraphId, "F1001_Suc");
  PlayChat();
  EXPECT_EQ(Win()->m_NowFlow->FlowID, "F1002") << "F1003 belongs to the real close";
  ToAnswer();
  Present("G1002");
  Seconds(4);
  PlayChat();
  Frames(2);

  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(Win(), nullptr);
  EXPECT_TRUE(GameDataManager::IsCloseCaseOK_1());
  EXPECT_TRUE(GameDataManager::GetOperationData("CloseCaseOK_1"));
  for (const char* g : {"G1001", "G1002"}) {
    EXPECT_EQ(data.GetMissionGuessInfoByID(g), nullptr) << g;
    EXPECT_EQ(data.GetMissionGuessMapDataByID(g), nullptr) << g;
  }
  EXPECT_EQ(GameDataManager::tipData->GetTipInfoByID(1005), nullptr);
}

TEST_F(CloseCaseWindowTest, TheRealCloseOfCaseOneSkipsTheTeachingFlowsAndShowsTheExit) {
  RealClose();
  ASSERT_NE(Start(), nullptr);
  EXPECT_TRUE(Shown("ExitBtn"));
  EXPECT_EQ(Win()->m_NowFlow->FlowID, "F2001");
  // No portrait yet while the flow's words play: no blank box where it goes.
  ASSERT_FALSE(Win()->m_AskRoleImage.empty());
  engine::Image* portrait = Win()->m_AskRoleImage[0].get();
  EXPECT_EQ(portrait->color().a, 0);
  ToAnswer();
  EXPECT_EQ(portrait->color().a, 1) << "the questioned suspect shows with the question";
  int shown = 0;
  for (auto& item : Win()->m_WCCItems) shown += item->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 3) << "one button per verified guess";
}

TEST_F(CloseCaseWindowTest, TappingWhileALineIsTypedCompletesItFirst) {
  RealClose();
  Paragraph("F2001_Chat", {"L_a", "L_b"});
  Speaker("L_a", "Role1001");
  ASSERT_NE(Start(), nullptr);
  Frames(2);
  ASSERT_TRUE(Win()->m_IsBegin);
  EXPECT_TRUE(Win()->m_IsTypeWord);
  EXPECT_TRUE(Win()->m_RightChatRole->m_RoleId == "Role1001")
      << "the detective speaks from the right";
  // Two lines need four taps: finish L_a, go to L_b, finish L_b, end. m_NowIndex is 1 after the
  // first tap and 2 after the second.
  PressAt("ChatObj/Mask");
  EXPECT_FALSE(Win()->m_IsTypeWord);
  EXPECT_EQ(Win()->m_NowIndex, 1) << "still the first line";
  PressAt("ChatObj/Mask");
  EXPECT_EQ(Win()->m_NowIndex, 2);
  PressAt("ChatObj/Mask");
  PressAt("ChatObj/Mask");
  EXPECT_FALSE(Win()->m_IsBegin);
  EXPECT_TRUE(Shown("TextBg")) << "the question shows under the suspect";
  EXPECT_FALSE(Win()->m_IsMaskTouch) << "taps wait for the answer";
}

TEST_F(CloseCaseWindowTest, TheLeadSpeaksFromTheRightAndCasesThreeAndFourAreToldByTheSecondLead) {
  struct Case {
    MissionName mission;
    const char* speaker;
    bool right;
  };
  // The right side belongs to whoever leads the case: Role1001 in case 1, Role1002 in case 3. In
  // case 4 Role1001 has moved to the left, where a suspect like R1001 also speaks.
  const Case cases[] = {
      {MissionName::Mission1, "Role1001", true}, {MissionName::Mission1, "Role1002", false},
      {MissionName::Mission3, "Role1002", true}, {MissionName::Mission4, "Role1001", false},
      {MissionName::Mission6, "R1001", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.speaker) + " in case " + std::to_string(int(c.mission) + 1));
    RealClose();
    Paragraph("F2001_Chat", {"L_side"});
    Speaker("L_side", c.speaker);
    ASSERT_NE(Start(), nullptr);
    // Start runs as case 1, whose flows RealClose has set up; the case is switched before the two
    // frames in which the first line takes its side.
    MissionManager::nowMissionName = c.mission;
    Frames(2);
    ChatRole* speaking = c.right ? Win()->m_RightChatRole.get() : Win()->m_LeftChatRole.get();
    ChatRole* other = c.right ? Win()->m_LeftChatRole.get() : Win()->m_RightChatRole.get();
    EXPECT_EQ(speaking->m_RoleId, c.speaker);
    EXPECT_NE(other->m_RoleId, c.speaker);
    MissionManager::nowMissionName = MissionName::Mission1;
    Win()->DestroyWindow();
    Frames(2);
  }
}

TEST_F(CloseCaseWindowTest, ARightEvidenceMovesToTheNextFlowAndTheLastEndsInTheSolvedSequence) {
  RealClose();
  ASSERT_NE(Start(), nullptr);
  ToAnswer();
  Present("G2001");
  EXPECT_FALSE(Shown("ChooseGuess/GuessList"));
  // At 1.2 seconds the card has arrived and the flinch is on; 3 seconds later it is over and the
  // reply F2001_Suc is up.
  Seconds(0.3 + 0.8 + 0.1);
  EXPECT_TRUE(Shown("Bink")) << "the suspect flinches when the card arrives";
  EXPECT_EQ(SoundManager::Instance()->lastEffect, "showguessSuc_e");
  Seconds(3);
  EXPECT_EQ(Win()->m_ParagraphId, "F2001_Suc");
  EXPECT_FALSE(Shown("Bink"));
  PlayChat();
  EXPECT_EQ(Win()->m_FlowIndex, 1);
  ToAnswer();
  Present("G2002");
  Seconds(4);
  PlayChat();

  // The solved sequence: a fade, the clip, then one tap fades to black.
  Seconds(1.2);
  ASSERT_TRUE(Shown("CloseCaseSucAnim"));
  PressAt("CloseCaseSucAnim/Bg");
  Seconds(5);
  EXPECT_TRUE(results.empty()) << "taps count only once the clip is over";
  auto* solved = Win()->m_CloseCaseSucAnim.get();
  // Calls the clip's end directly instead of waiting for it; from here on a tap counts.
  Win()->m_CloseCaseSucAnim->AnimFinish();
  PressAt("CloseCaseSucAnim/Bg");
  PressAt("CloseCaseSucAnim/Bg");
  // isClick is set by the first tap and marks the win as taken, so the second tap does not report
  // it again.
  EXPECT_TRUE(solved->isClick);
  Seconds(2.5);
  EXPECT_EQ(results, std::vector<bool>{true}) << "once, however often it is tapped";
  EXPECT_EQ(GameDataManager::GetSetttingData("OK_0", ""), "1");
  Frames(2);
  EXPECT_EQ(Window_CloseCase::GetWindow(), nullptr);
}

TEST_F(CloseCaseWindowTest, AWrongEvidenceOffersTheReviveAndGoldPaysForIt) {
  struct Case {
    int gold;
    bool revived;
  };
  // The price is 5: with 5 gold the purse goes to 0 and the revive is granted, with 4 nothing is
  // taken and the message box opens.
  for (Case c : {Case{5, true}, Case{4, false}}) {
    SCOPED_TRACE(c.gold);
    results.clear();
    RealClose();
    GameDataManager::set_Gold(c.gold);
    ASSERT_NE(Start(), nullptr);
    WrongToRevive("G2009");
    ASSERT_TRUE(Shown("VideoGoPop"));
    EXPECT_TRUE(Shown("VideoGoPop/Pop/VideoBtn")) << "the first flows offer a video";
    PressAt("VideoGoPop/Pop/GoldBtn");
    EXPECT_EQ(GameDataManager::Gold(), c.revived ? 0 : c.gold);
    EXPECT_EQ(CwShown(), !c.revived) << "too little gold opens the message box";
    EXPECT_TRUE(Shown("VideoGoPop")) << "the offer stays";
    // Paying does not resume the game by itself; it brings up GoGame, and pressing that closes the
    // offer and asks the question of flow 0 again.
    EXPECT_EQ(Shown("VideoGoPop/Pop/GoGame"), c.revived);
    if (c.revived) {
      PressAt("VideoGoPop/Pop/GoGame");
      EXPECT_FALSE(Shown("VideoGoPop"));
      EXPECT_TRUE(Shown("ChooseGuess/GuessList")) << "the question again";
      EXPECT_EQ(Win()->m_FlowIndex, 0);
    } else {
      WindowManager::Instance()->CloseWindow(WindowName::Window_CW);
      PressAt("VideoGoPop/Pop/CloseBtn");
      Frames(2);
      EXPECT_EQ(results, std::vector<bool>{false}) << "giving up fails the accusation";
      EXPECT_EQ(Window_CloseCase::GetWindow(), nullptr);
    }
    if (Win()) Win()->DestroyWindow();
    Frames(2);
  }
}

TEST_F(CloseCaseWindowTest, TheVideoRevivesOnlyWhenItsRewardIsEarned) {
  struct Case {
    const char* what;
    bool ready;
    platform::VideoOutcome outcome;
    bool atLimit;
    bool revived;
    bool box;
  };
  // The last two rows keep the outcome Rewarded, so what stops them is the missing video or the
  // limit, not the way the video ended.
  const Case cases[] = {
      {"rewarded", true, platform::VideoOutcome::Rewarded, false, true, false},
      {"closed early", true, platform::VideoOutcome::ClosedEarly, false, false, false},
      {"none ready", false, platform::VideoOutcome::Rewarded, false, false, false},
      {"limit reached", true, platform::VideoOutcome::Rewarded, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RealClose();
    // The limit row starts at AdMaxCount, the others at 0. An earned reward adds 1 to the count;
    // in the other rows it stays where it was.
    GameDataManager::set_AdCount(c.atLimit ? GameDataManager::AdMaxCount : 0);
    const int before = GameDataManager::AdCount();
    auto& sdk = platform::AdSdk::Get();
    sdk.SetReady(c.ready);
    sdk.SetOutcome(c.outcome);
    // A placement loads again a moment after its last show.
    if (c.ready) {
      ASSERT_TRUE(StepUntil([] { return AdManager::IsRewardAdOk(); }, 5));
    }
    ASSERT_NE(Start(), nullptr);
    WrongToRevive("G2009");
    PressAt("VideoGoPop/Pop/VideoBtn");
    sdk.WaitIdle();  // the SDK reports on its own thread
    // WaitIdle lets the SDK's side finish; the frames after it let the game pick up the result
    // before the buttons are read.
    Frames(5);
    EXPECT_EQ(Shown("VideoGoPop/Pop/GoGame"), c.revived);
    EXPECT_EQ(Shown("VideoGoPop/Pop/VideoBtn"), !c.revived) << "otherwise the offer is unchanged";
    EXPECT_EQ(GameDataManager::AdCount(), before + (c.revived ? 1 : 0));
    EXPECT_EQ(CwShown(), c.box) << "the video limit has its message box";
    WindowManager::Instance()->CloseWindow(WindowName::Window_CW);
    Win()->DestroyWindow();
    Frames(2);
  }
}

TEST_F(CloseCaseWindowTest, TheReviveOffersTheVideoOnlyInTheFirstThreeFlowsOnChannelsThatAsk) {
  RealClose();
  ASSERT_NE(Start(), nullptr);
  // The offer is driven directly here, with no wrong answer before it. The window owns it, so this
  // pointer is good only while the window exists.
  VideoGoPop* pop = Win()->m_VideoGoPop.get();
  struct Case {
    GameChannel channel;
    bool allowed;
    bool replay;
    bool video;
    bool gold;
    float goldX;
  };
  // The allowed column is the second argument of ShowVideoPop. GooglePlay without it shows gold
  // alone, moved to x 0; TapTap_Free and IOS_Free show the video all the same; a replay shows the
  // video alone, itself at x 0.
  const Case cases[] = {
      {GameChannel::GooglePlay, true, false, true, true, 115.6148f},
      {GameChannel::GooglePlay, false, false, false, true, 0},
      {GameChannel::TapTap_Free, false, false, true, true, 115.6148f},
      {GameChannel::IOS_Free, false, false, true, true, 115.6148f},
      {GameChannel::GooglePlay, false, true, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.channel) * 10 + c.allowed);
    GameManager::Instance()->m_GameChannel = c.channel;
    GameDataManager::Instance().isCaseBackGame = c.replay;
    // A row with gold alone moves the button to x 0, so it is set back before each call; otherwise
    // the TapTap_Free row would begin from 0.
    pop->m_GoldBtnRectTran->set_anchoredPosition({115.6148f, -106.8716f});
    pop->ShowVideoPop(nullptr, c.allowed);
    EXPECT_EQ(pop->m_VideoBtn->activeSelf(), c.video);
    EXPECT_EQ(pop->m_GoldBtn->activeSelf(), c.gold);
    if (c.gold) {
      EXPECT_FLOAT_EQ(pop->m_GoldBtnRectTran->anchoredPosition().x, c.goldX);
    }
    if (c.replay) {
      EXPECT_FLOAT_EQ(engine::RectTransform::Of(pop->m_VideoBtn.get())->anchoredPosition().x, 0);
    }
  }
  // The replay flag sits in the shared game data, not in the window, so the test puts it back.
  GameDataManager::Instance().isCaseBackGame = false;
}

TEST_F(CloseCaseWindowTest, FromTheFourthFlowOnTheReviveOffersGoldOnly) {
  GameDataManager::set_IsCloseCaseOK_1(true);
  // Flow indexes count from 0: after three right answers the index is 3, the first one whose offer
  // has no video.
  SetFlows({Flow("F3001", "G3001"), Flow("F3002", "G3002"), Flow("F3003", "G3003"),
            Flow("F3004", "G3004")});
  Verified({"G3001", "G3002", "G3003", "G3004", "G3009"});
  ASSERT_NE(Start(), nullptr);
  for (const char* g : {"G3001", "G3002", "G3003"}) {
    ToAnswer();
    Present(g);
    Seconds(4);
    PlayChat();
  }
  ASSERT_EQ(Win()->m_FlowIndex, 3);
  WrongToRevive("G3009");
  ASSERT_TRUE(Shown("VideoGoPop"));
  EXPECT_FALSE(Shown("VideoGoPop/Pop/VideoBtn"));
  EXPECT_TRUE(Shown("VideoGoPop/Pop/GoldBtn"));
}

TEST_F(CloseCaseWindowTest, TheCulpritIsChosenOnTheCarousel) {
  GameDataManager::set_IsCloseCaseOK_1(true);
  // A flow can ask for a person: here the answer is a role id instead of a guess id, and the
  // carousel takes the place of the evidence list.
  SetFlows({Flow("F4001", "Role1004")});
  Suspects({"Role1006", "Role1003", "Role1004"});
  ASSERT_NE(Start(), nullptr);
  PlayChat();
  ASSERT_TRUE(Shown("ChooseRole"));
  ChooseRole* carousel = Win()->m_chooseRole.get();
  auto& items = carousel->m_ScrollFlow->m_Items;
  // Two of the three suspects remain once Role1006 is left out, and 2 times 3 is 6.
  ASSERT_EQ(items.size(), 6u) << "every suspect but Role1006, three times over";
  for (auto& item : items) EXPECT_NE(item->gameObject()->name(), "Role1006");
  // The index fits the full suspect list, where Role1006 holds 0: index 1 is Role1003, the wrong
  // one, and index 2 is Role1004, the culprit.
  EXPECT_EQ(carousel->m_NowRoleIndex, 1) << "the carousel starts on its first item";

  // The wrong one first.
  PressAt("ChooseRole/SureBtn");
  PressAt("ChooseRole/ChooseRolePop/Pop/SureBtn");
  EXPECT_FALSE(Shown("ChooseRole"));
  Seconds(2);
  EXPECT_EQ(Win()->m_ParagraphId, "F4001_Err");
  PlayChat();
  ASSERT_TRUE(Shown("VideoGoPop"));
  GameDataManager::set_Gold(5);
  PressAt("VideoGoPop/Pop/GoldBtn");
  PressAt("VideoGoPop/Pop/GoGame");
  EXPECT_TRUE(Shown("ChooseRole")) << "revived: the carousel again";

  carousel->m_ScrollFlow->ToNext();
  Seconds(1);
  EXPECT_EQ(carousel->m_NowRoleIndex, 2);
  PressAt("ChooseRole/SureBtn");
  PressAt("ChooseRole/ChooseRolePop/Pop/SureBtn");
  Seconds(2);
  EXPECT_EQ(Win()->m_ParagraphId, "F4001_Suc");
}

TEST_F(CloseCaseWindowTest, AnEmptyCarouselPicksNothing) {
  GameDataManager::set_IsCloseCaseOK_1(true);
  SetFlows({Flow("F4001", "Role1004")});
  // Role1006 is kept off the carousel, so this list leaves it empty, the index is -1 and SureBtn
  // opens no confirmation.
  Suspects({"Role1006"});
  ASSERT_NE(Start(), nullptr);
  PlayChat();
  ASSERT_TRUE(Shown("ChooseRole"));
  EXPECT_EQ(Win()->m_chooseRole->m_NowRoleIndex, -1);
  PressAt("ChooseRole/SureBtn");
  EXPECT_FALSE(Shown("ChooseRole/ChooseRolePop"));
}

TEST_F(CloseCaseWindowTest, AParagraphWithoutLinesLogsAndGoesOn) {
  RealClose();
  // Index 1 is F2001, the first flow played, since F1001 holds index 0. The id has no paragraph
  // behind it and must be set before Start, which begins the flow's dialogue.
  info->Flows[1].CaseChatID = "S_NOLINES";
  ASSERT_NE(Start(), nullptr);
  EXPECT_EQ(CountLogs("=====没有对话ID=====:S_NOLINES"), 1);
  EXPECT_FALSE(Win()->m_IsMaskTouch) << "the answer step came at once";
  Seconds(2);
  EXPECT_TRUE(Shown("ChooseGuess/GuessList"));
}

TEST_F(CloseCaseWindowTest, TheExitGivesUp) {
  RealClose();
  ASSERT_NE(Start(), nullptr);
  // ExitBtn merely asks; staying closes the question and reports nothing, leaving reports false.
  PressAt("ExitBtn");
  ASSERT_TRUE(Shown("ExitPop"));
  PressAt("ExitPop/Pop/StayBtn");
  EXPECT_FALSE(Shown("ExitPop"));
  EXPECT_TRUE(results.empty());
  PressAt("ExitBtn");
  PressAt("ExitPop/Pop/LeaveBtn");
  Frames(2);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(Window_CloseCase::GetWindow(), nullptr);
}

}  // namespace
}  // namespace investigation_testing
