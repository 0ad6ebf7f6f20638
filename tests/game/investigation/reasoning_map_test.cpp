// A guess's reasoning map: filling its slots, restoring them, the
// verification and what follows a right one.
#include <algorithm>

#include "close_case_fixture.h"
#include "engine/button.h"
#include "game/investigation/game_factory.h"
#include "game/investigation/guide.h"
#include "game/investigation/reason_node.h"
#include "game/investigation/verify_animation.h"
#include "game/shell/mission_manager.h"
#include "game/shell/widgets/progress_bar.h"
#include "game/state/language_manager.h"

namespace investigation_testing {
namespace {

// SetUp grants the reasons and guesses before it opens the tab, so the tab already lists both
// guesses when a test opens a map. G1001 has three slots, whose right reasons are R1101, R1102 and
// RS1001; G1002 has two, for RS1002 and R1101. Wrong placements in the tests are chosen against
// these.
class ReasoningMapTest : public CloseCaseTest {
 protected:
  void SetUp() override {
    CloseCaseTest::SetUp();
    GrantReasons({"R1101", "R1102", "RS1001", "RS1002"});
    GrantGuess("G1001");
    GrantGuess("G1002");
    OpenTab();
  }
  // Tells whether the button can be pressed, which is apart from being shown: it stays visible
  // while slots are empty.
  static bool VerifyInteractable() {
    return MapPanel()->m_ActionBtnObj->GetComponent<engine::Button>()->interactable();
  }
  static bool In(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
  static std::string Name(const std::string& reasonID) {
    return LanguageManager::GetText(GameDataManager::Instance().GetReasonById(reasonID)->NameID);
  }
};

TEST_F(ReasoningMapTest, TheVerifyButtonWaitsForEverySlot) {
  OpenMap("G1001");
  EXPECT_TRUE(ShownObj(MapPanel()->m_ActionBtnObj));
  EXPECT_FALSE(VerifyInteractable());
  Place(0, "R1101");
  Place(1, "R1102");
  EXPECT_FALSE(VerifyInteractable());
  Place(2, "RS1001");
  EXPECT_TRUE(VerifyInteractable());
  EXPECT_EQ(Entry("G1001")->GRMapInfoList.size(), 3u);
  EXPECT_EQ(TextAt(SlotOf("G1001")->gameObject(), "Text"), "0/3");  // refreshed on close
  MapPanel()->Btn_Close();
  EXPECT_EQ(TextAt(SlotOf("G1001")->gameObject(), "Text"), "3/3");
}

TEST_F(ReasoningMapTest, SlotsComeBackByTheirRightReasonNotByPosition) {
  auto& data = GameDataManager::Instance();
  data.NewGuessMap("G1001");
  auto entry = data.GetMissionGuessMapDataByID("G1001");
  // The first record belongs to slot 2 and slot 1 has none. Filling by position would put RS1002
  // in slot 0 and R1101 in slot 1.
  for (auto [placed, right] : {std::pair{"RS1002", "RS1001"}, std::pair{"R1101", "R1101"}}) {
    auto r = std::make_shared<GRMapInfo>();
    r->ReasonID = placed;
    r->RightReasonID = right;
    entry->GRMapInfoList.push_back(r);
  }
  OpenMap("G1001");
  EXPECT_EQ(MapSlot(0)->m_ReasonId, "R1101");
  EXPECT_EQ(MapSlot(1)->m_ReasonId, "");
  EXPECT_EQ(MapSlot(2)->m_ReasonId, "RS1002");
}

TEST_F(ReasoningMapTest, ARightMapPaysOnceIgnoresASecondTapAndBecomesVerified) {
  OpenMap("G1002");
  Place(0, "RS1002");
  Place(1, "R1101");
  GameDataManager::set_HP(20);
  MapPanel()->Btn_Verify();
  // IsVerifyOver is true from the tap until the check's last chat has ended, and false before and
  // after.
  EXPECT_TRUE(Map()->IsVerifyOver);
  // The stamina tutorial waits for the check.
  EXPECT_FALSE(GameFactory::GuideHPMayShow());
  Seconds(1);
  MapPanel()->Btn_Verify();  // while the check runs
  // The 5 stamina are taken at the tap, before the result is known. A second charge would leave
  // 10.
  EXPECT_EQ(GameDataManager::HP(), 15);
  EXPECT_FALSE(Entry("G1002")->IsVerify);
  Seconds(2.2);
  EXPECT_TRUE(Entry("G1002")->IsVerify);
  EXPECT_TRUE(Entry("G1002")->IsAlreadyVerify);
  ASSERT_TRUE(ChatOpen());
  const auto& ok = GuessReasonMap::SuccessParagraphs();
  EXPECT_TRUE(In(ok, Chat()->m_ParagraphId)) << Chat()->m_ParagraphId;
  EXPECT_TRUE(Map()->IsVerifyOver);  // its chats still run
  TapToEnd();
  // The second guess of case 1: its line, then the way to the close button.
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S6067");
  TapToEnd();
  EXPECT_FALSE(Map()->IsVerifyOver);
  EXPECT_TRUE(GameDataManager::GetOperationData("OKGuess_G1002"));
  EXPECT_FALSE(ShownObj(MapPanel()->m_ActionBtnObj));
  EXPECT_TRUE(MapPanel()->m_VerifyScuImage->gameObject()->activeSelf());
  Guide* guide = Guide::Instance();
  ASSERT_TRUE(guide->gameObject()->activeInHierarchy());
  EXPECT_EQ(guide->m_GuideName, "guide9");
  guide->Complete();
  MapPanel()->Btn_Close();
  Seconds(0.2);
  EXPECT_EQ(guide->m_GuideName, "m_ActionBtnTran");
  // Reopened, a verified map shows its stamp and no button.
  OpenMap("G1002");
  EXPECT_FALSE(ShownObj(MapPanel()->m_ActionBtnObj));
  EXPECT_TRUE(MapPanel()->m_VerifyScuImage->gameObject()->activeSelf());
}

TEST_F(ReasoningMapTest, TwoWrongSlotsNameTheirReasonsAndBlinkUntilReplaced) {
  OpenMap("G1001");
  // R1102 stands in two slots and is right only in slot 1: a reason is judged against its slot,
  // not against the guess as a whole.
  Place(0, "R1102");
  Place(1, "R1102");
  Place(2, "RS1002");
  GameDataManager::set_HP(20);
  Verify();
  EXPECT_EQ(GameDataManager::HP(), 15);
  ASSERT_TRUE(ChatOpen());
  EXPECT_TRUE(In(GuessReasonMap::FailureParagraphs(), Chat()->m_ParagraphId));
  ASSERT_TRUE(Chat()->m_FirstAddStr.has_value());
  // Wrong reasons come in slot order and each is followed by a comma, the last one too.
  EXPECT_EQ(*Chat()->m_FirstAddStr, Name("R1102") + "," + Name("RS1002") + ",");
  Seconds(3);
  // Searching backwards from position 0 can only match at the start, so this is a prefix test.
  EXPECT_EQ(Chat()->ShownTextForTests().rfind(Name("R1102") + ",", 0), 0u);
  EXPECT_TRUE(Map()->IsVerifyOver);
  TapToEnd();
  EXPECT_FALSE(Map()->IsVerifyOver);
  EXPECT_TRUE(Window_UnLockTip::OpenWindow()->m_VerifyErrTip->activeSelf());
  EXPECT_FALSE(Entry("G1001")->IsVerify);
  EXPECT_TRUE(Entry("G1001")->IsAlreadyVerify);
  EXPECT_TRUE(MapSlot(0)->IsBlinking());
  EXPECT_FALSE(MapSlot(1)->IsBlinking());
  EXPECT_TRUE(MapSlot(2)->IsBlinking());
  // Looks the record up by the slot's right reason, which stays the same whatever is placed there.
  // The entry is fetched anew at each call.
  auto record = [](const char* right) { return Entry("G1001")->GetGRMapInfoByRightID(right); };
  EXPECT_TRUE(record("R1101")->IsShowErrTip);
  EXPECT_FALSE(record("R1102")->IsShowErrTip);
  EXPECT_TRUE(record("RS1001")->IsShowErrTip);

  // Closed and opened again, and after another guess's map: still blinking.
  MapPanel()->Btn_Close();
  // Another guess's map in between makes sure the blinking comes back from the saved records and
  // is not left over in the widgets.
  OpenMap("G1002");
  MapPanel()->Btn_Close();
  OpenMap("G1001");
  EXPECT_TRUE(MapSlot(0)->IsBlinking());
  EXPECT_FALSE(MapSlot(1)->IsBlinking());
  EXPECT_TRUE(MapSlot(2)->IsBlinking());
  EXPECT_EQ(MapSlot(2)->m_ErrReasonID, "RS1002");

  // Putting in the right reason clears the warning of this slot alone. Slot 0 stays wrong, so the
  // check below fails again and still costs 5, from 15 to 10.
  Place(2, "RS1001");
  EXPECT_FALSE(MapSlot(2)->IsBlinking());
  EXPECT_FALSE(record("RS1001")->IsShowErrTip);
  EXPECT_TRUE(MapSlot(0)->IsBlinking());

  // A second check costs again.
  Verify();
  EXPECT_EQ(GameDataManager::HP(), 10);
}

TEST_F(ReasoningMapTest, NotEnoughStaminaChecksNothing) {
  OpenMap("G1002");
  Place(0, "RS1002");
  Place(1, "R1101");
  // One less than the cost of 5. The check is refused before the overlay appears, so neither the
  // stamina nor IsAlreadyVerify changes.
  GameDataManager::set_HP(4);
  Verify();
  EXPECT_FALSE(Map()->IsVerifyOver);
  EXPECT_FALSE(Entry("G1002")->IsAlreadyVerify);
  EXPECT_EQ(GameDataManager::HP(), 4);
  EXPECT_FALSE(VerifyAnimation::Instance()->gameObject()->activeSelf());
}

TEST_F(ReasoningMapTest, AReplayVerifiesForNothingAndShowsZero) {
  GameDataManager::Instance().isCaseBackGame = true;
  for (const auto& step : TutorialSteps()) GameDataManager::SaveGuideData(step);
  // SetUp opened the tab before the replay flag was set, so it is opened again with the flag on.
  OpenTab();
  OpenMap("G1002");
  EXPECT_EQ(MapPanel()->m_HPText->text(), "0");
  Place(0, "RS1002");
  Place(1, "R1101");
  // With no stamina at all, a check that still charged would be refused, and IsVerify would stay
  // false.
  GameDataManager::set_HP(0);
  Verify();
  EXPECT_TRUE(Entry("G1002")->IsVerify);
  EXPECT_EQ(GameDataManager::HP(), 0);
  GameDataManager::Instance().isCaseBackGame = false;
}

TEST_F(ReasoningMapTest, TheOverlayFillsOverThreeSecondsThenChecksOnce) {
  OpenMap("G1002");
  Place(0, "RS1002");
  Place(1, "R1101");
  MapPanel()->Btn_Verify();
  VerifyAnimation* overlay = VerifyAnimation::Instance();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->gameObject()->activeInHierarchy());
  Seconds(1.5);
  // Half of three seconds gives 0.5; the tolerance of 0.02 allows for 0.06 seconds of frame
  // stepping.
  EXPECT_NEAR(overlay->m_ProgressBar->Value(), 0.5f, 0.02f);
  EXPECT_FALSE(Entry("G1002")->IsAlreadyVerify);
  Seconds(1.6);
  EXPECT_FALSE(overlay->gameObject()->activeSelf());
  EXPECT_TRUE(Entry("G1002")->IsAlreadyVerify);
}

TEST_F(ReasoningMapTest, TheFirstTutorialEndsWithTheWindowsCloseButton) {
  // "0" makes both entries count as not done. The first is saved by the time the closing step
  // shows, the second only when that step completes.
  GameDataManager::m_GuideDic.Set("分析窗口关闭2", "0");
  GameDataManager::m_GuideDic.Set("GuideOK", "0");
  OpenMap("G1001");
  Place(0, "R1101");
  Place(1, "R1102");
  Place(2, "RS1001");
  Verify();
  TapToEnd();
  EXPECT_FALSE(Map()->IsVerifyOver);
  EXPECT_TRUE(GameDataManager::GetGuideData("分析窗口关闭2", false));
  Guide* guide = Guide::Instance();
  ASSERT_TRUE(guide->gameObject()->activeInHierarchy());
  EXPECT_EQ(guide->m_GuideName, "分析窗口关闭");
  EXPECT_FALSE(GameDataManager::IsGuideOk());
  guide->Complete();
  EXPECT_TRUE(GameDataManager::IsGuideOk());
  EXPECT_TRUE(ShownObj(Tab()->m_GuessPanel));
  EXPECT_FALSE(MapPanel()->gameObject()->activeSelf());
  EXPECT_FALSE(GameDataManager::GetOperationData("OKGuess_G1001"));
}

TEST_F(ReasoningMapTest, ASlotTheGuessDoesNotNameFallsBackToItsPosition) {
  auto guess = GameDataManager::Instance().GetMissionGuessInfoByID("G1002");
  // Breaks the match by id: slot 1 still stands for R1101, which the guess no longer names. The
  // picker then takes the needed reason at index 1, and one log line reports the mismatch.
  guess->GuessNeedReasons[1].ReasonID = "R9999";
  OpenMap("G1002");
  Map()->ReasonItemClick(MapSlot(1));
  Seconds(0.6);
  EXPECT_EQ(CountLogs("猜想ID=G1002,猜想配置错误,没有对应的线索 线索ID=1101"), 1);
  // Compares addresses, so the picker must hold the guess's own element and not a copy of it.
  EXPECT_EQ(Picker()->m_needReason.get(), &guess->GuessNeedReasons[1]);
  EXPECT_EQ(Picker()->m_PopSelItems[0]->m_ReasonID, "R1101");
}

TEST_F(ReasoningMapTest, AGuessWithoutALayoutBuildsNoMap) {
  auto row = std::make_shared<GuessDataInfo>();
  row->GuessID = "G1099";
  row->VerificationHp = "5";
  GameDataManager::mGuessDataDic["G1099"] = row;
  GrantGuess("G1099");
  // The tab was filled in SetUp, so its list is refreshed before the new guess has a row to click.
  Tab()->UpdateItem();
  SlotOf("G1099")->Btn_Click();
  Seconds(0.6);
  Tab()->m_GuessItemPop->Btn_ActionClick();
  EXPECT_EQ(Map(), nullptr);
  EXPECT_GE(CountLogs("G1099"), 1);
  EXPECT_FALSE(VerifyInteractable());
  MapPanel()->Btn_Verify();
  // The row names a cost of 5, but without a map nothing may be charged.
  EXPECT_EQ(GameDataManager::HP(), 50);
}

TEST_F(ReasoningMapTest, ANodeShowsItsReasonAndTheRootItsGuess) {
  OpenMap("G1001");
  Frames(1);
  auto* root = Map()->gameObject()->FindChild("Guess")->GetComponent<ReasonNode>();
  auto* node = Map()->gameObject()->FindChild("Node2")->GetComponent<ReasonNodeLv2>();
  auto name = [] { return MapPanel()->m_NameText->text(); };
  EXPECT_TRUE(root->m_SelImage->gameObject()->activeSelf());
  EXPECT_FALSE(node->m_SelImage->gameObject()->activeSelf());
  EXPECT_EQ(name(), LanguageManager::GetText("GN1001"));
  node->Btn_Click();
  EXPECT_EQ(name(), LanguageManager::GetText("RSN1103"));
  EXPECT_TRUE(node->m_SelImage->gameObject()->activeSelf());
  EXPECT_FALSE(root->m_SelImage->gameObject()->activeSelf());
  root->Btn_Click();
  EXPECT_EQ(name(), LanguageManager::GetText("GN1001"));
  EXPECT_FALSE(node->m_SelImage->gameObject()->activeSelf());
}

TEST_F(ReasoningMapTest, AfterARightCheckTheFirstMatchingRuleOfItsCasePlays) {
  struct Rule {
    const char* what;
    MissionName mission;
    std::string guess;
    std::vector<std::string> verified;
    std::vector<std::string> watched;
    std::string chat;  // empty: none
  };
  std::vector<std::string> g5;
  for (int i = 5001; i <= 5007; ++i) g5.push_back("G" + std::to_string(i));
  // Leaves out G5007, which the rule verifies itself: the guess being checked counts towards the
  // seven.
  std::vector<std::string> g5missing(g5.begin(), g5.end() - 1);
  const std::vector<Rule> rules = {
      {"case 3's two guesses, the second one",
       MissionName::Mission3,
       "G3001",
       {"G3005"},
       {},
       "SS2014"},
      {"either order", MissionName::Mission3, "G3005", {"G3001"}, {}, "SS2014"},
      {"once", MissionName::Mission3, "G3005", {"G3001"}, {"SS2014"}, ""},
      {"the first of the two", MissionName::Mission3, "G3001", {}, {}, ""},
      {"case 4's guess", MissionName::Mission4, "G4005", {}, {}, "S6151"},
      {"case 4's guess once", MissionName::Mission4, "G4005", {}, {"S6151"}, ""},
      {"case 5 with all seven", MissionName::Mission5, "G5007", g5missing, {}, "S6174"},
      {"case 5 with six", MissionName::Mission5, "G5006", {"G5001", "G5002"}, {}, ""},
      {"case 9's guess", MissionName::Mission9, "G9004", {}, {}, "S9024"},
      {"case 9's other guesses", MissionName::Mission9, "G9001", {}, {}, ""},
      {"any other guess", MissionName::Mission2, "G2001", {}, {}, ""},
  };
  auto& data = GameDataManager::Instance();
  for (const char* id : {"SS2014", "S6151", "S6174", "S9024"}) Paragraph(id, {"C5001_1"});
  for (const auto& rule : rules) {
    SCOPED_TRACE(rule.what);
    MissionManager::nowMissionName = rule.mission;
    // Fresh map data for each rule, so guesses verified for the rule before do not count for this
    // one.
    GameDataManager::missonGRMapData = std::make_shared<GuessReasonMapData>();
    for (const auto& id : rule.verified) {
      data.NewGuessMap(id);
      data.GetMissionGuessMapDataByID(id)->IsVerify = true;
    }
    // Clears the marks before setting the rule's own, since an earlier rule has played and thereby
    // watched some of these chats.
    for (const char* id : {"SS2014", "S6151", "S6174", "S9024"})
      GameDataManager::m_ChatDataDic.Set(std::string("WatchChat_") + id, "0");
    for (const auto& id : rule.watched) GameDataManager::SaveWatchChatData(id);
    // A map without slots is right as soon as it is checked.
    auto guess = std::make_shared<GuessDataInfo>();
    guess->GuessID = rule.guess;
    data.NewGuessMap(rule.guess);
    // Builds a bare map under the panel by hand, so these guesses need no layout. The panel
    // reference is set before Open and Verify use the map.
    engine::GameObject* o = engine::GameObject::Create(rule.guess, MapPanel()->gameObject());
    auto* map = o->AddComponent<GuessReasonMap>();
    map->m_GuessReasonPanel = engine::Ref<GuessReasonPanel>(MapPanel());
    map->Open(guess, Picker());
    map->Verify();
    Seconds(3.2);
    // This first chat is the success line that comes with a right check; the rule's chat, if it
    // has one, opens when it ends.
    ASSERT_TRUE(ChatOpen());
    TapToEnd();
    if (rule.chat.empty()) {
      EXPECT_FALSE(ChatOpen()) << Chat()->m_ParagraphId;
    } else {
      ASSERT_TRUE(ChatOpen());
      EXPECT_EQ(Chat()->m_ParagraphId, rule.chat);
      TapToEnd();
      EXPECT_TRUE(Watched(rule.chat));
    }
    EXPECT_FALSE(map->IsVerifyOver);
    // Removes the map at once, so the next rule does not start with the old one still under the
    // panel.
    engine::DestroyImmediate(o);
  }
}

}  // namespace
}  // namespace investigation_testing
