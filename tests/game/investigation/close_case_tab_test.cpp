// The close-case tab: its slots, the progress it shows, the guess card and
// the start of the accusation.
#include "close_case_fixture.h"
#include "engine/layout.h"
#include "engine/rect_transform.h"
#include "game/investigation/game_factory.h"
#include "game/shell/layout_loading.h"
#include "game/shell/mission_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/window_cw.h"
#include "game/state/language_manager.h"

namespace investigation_testing {
namespace {

// Fixture for the tab's own behaviour. Maps are verified directly in the game data here, so the
// tests can set any progress without playing the maps.
class CloseCaseTabTest : public CloseCaseTest {
 protected:
  static std::string Progress() { return Tab()->m_ProgressText->text(); }
  // Rebuilds the label exactly as the tab shows it, down to the line break of two characters, so
  // the whole text can be compared.
  static std::string Percent(int p) {
    return LanguageManager::GetText("SYS1058") + "\r\n" + std::to_string(p) + "%";
  }
  // Changes the data alone. A tab that is already open shows it only after UpdateItem(), so tests
  // either call this before OpenTab() or refresh afterwards.
  static void VerifyInStore(const std::string& id) {
    auto& data = GameDataManager::Instance();
    data.NewGuessMap(id);
    data.GetMissionGuessMapDataByID(id)->IsVerify = true;
  }
  static bool MessageBoxShown() {
    auto* cw =
        dynamic_cast<Window_CW*>(WindowManager::Instance()->FindWindow(WindowName::Window_CW));
    return cw && cw->IsOpen;
  }
};

TEST_F(CloseCaseTabTest, WithoutAGuessOnlyTheNoGuessLineShows) {
  OpenTab();
  for (auto& slot : Tab()->m_CCItem) EXPECT_FALSE(slot->gameObject()->activeSelf());
  EXPECT_TRUE(ShownObj(Tab()->m_NoGuessText));
  EXPECT_FALSE(ShownObj(Tab()->m_CloseCaseBtn));
  EXPECT_EQ(Progress(), Percent(0));
  EXPECT_FALSE(Tab()->canCloseCase);
}

TEST_F(CloseCaseTabTest, ASlotShowsItsFilledCountAndItsVerifiedOrFailedMark) {
  GrantGuess("G1001");
  GrantGuess("G1002");
  auto& data = GameDataManager::Instance();
  data.NewGuessMap("G1001");
  auto entry = data.GetMissionGuessMapDataByID("G1001");
  // One filled entry out of the three reasons G1001 needs gives the "1/3" below.
  entry->GRMapInfoList.push_back(std::make_shared<GRMapInfo>());
  // Checked before but not verified is what counts as failed. When IsVerify is set later this flag
  // stays true, and the success mark has to win over the failed one.
  entry->IsAlreadyVerify = true;
  OpenTab();
  auto mark = [](const std::string& id, const char* child) {
    return SlotOf(id)->gameObject()->FindChild(child)->activeSelf();
  };
  EXPECT_EQ(TextAt(SlotOf("G1001")->gameObject(), "Text"), "1/3");
  EXPECT_TRUE(mark("G1001", "ImageErr"));
  EXPECT_FALSE(mark("G1001", "ImageSuc"));
  // No map yet: no count, no mark; a new guess carries its dot.
  EXPECT_FALSE(mark("G1002", "Text"));
  EXPECT_FALSE(mark("G1002", "ImageErr"));
  EXPECT_TRUE(mark("G1002", "RedIcon"));
  entry->IsVerify = true;
  Tab()->UpdateItem();
  EXPECT_TRUE(mark("G1001", "ImageSuc"));
  EXPECT_FALSE(mark("G1001", "ImageErr"));
  // The soft hint goes to the last slot still to verify.
  EXPECT_EQ(Tab()->m_WeakGuideItem.get(), SlotOf("G1002"));
}

TEST_F(CloseCaseTabTest, CaseOneCountsHalfAGuessEachBeforeItsFirstClose) {
  // The scene is opened because the accusation's steps are read through the open case; without
  // them there would be nothing to count towards.
  OpenCase1();
  GrantGuess("G1001");
  GrantGuess("G1002");
  VerifyInStore("G1001");
  OpenTab();
  // Before the first close each of the two teaching guesses is worth half, so one verified map
  // gives 50 and both give 100, although the second step names a suspect and not G1002.
  EXPECT_EQ(Progress(), Percent(50));
  EXPECT_FALSE(Tab()->canCloseCase);
  VerifyInStore("G1002");
  Tab()->UpdateItem();
  EXPECT_EQ(Progress(), Percent(100));
  EXPECT_TRUE(Tab()->canCloseCase);
  // The tab and the factory both answer whether the case can be closed, and the two must not drift
  // apart.
  EXPECT_EQ(Tab()->canCloseCase, GameFactory::CanCloseCase());
}

TEST_F(CloseCaseTabTest, AfterTheFirstCloseTheTeachingGuessesLeaveTheSlots) {
  GrantGuess("G1001");
  GrantGuess("G1002");
  // Set before the tab opens, because opening is what sorts the teaching guesses out. They are
  // removed from the game data too, as the null lookup below shows, and not just hidden.
  GameDataManager::set_IsCloseCaseOK_1(true);
  OpenTab();
  EXPECT_EQ(SlotOf("G1001"), nullptr);
  EXPECT_EQ(SlotOf("G1002"), nullptr);
  EXPECT_EQ(GameDataManager::Instance().GetMissionGuessInfoByID("G1001"), nullptr);
  EXPECT_TRUE(ShownObj(Tab()->m_NoGuessText));
}

TEST_F(CloseCaseTabTest, AGuessTwoStepsAskForCountsOnceSoAClosableCaseShowsAHundred) {
  OpenCase1();
  // With the first close done, case 1 is counted by the general rule, where G1101 is an ordinary
  // needed guess.
  GameDataManager::set_IsCloseCaseOK_1(true);
  auto info = GameDataManager::Instance().GetCloseCaseData();
  ASSERT_NE(info, nullptr);
  CloseCaseFlows step;
  step.GuessID = "G1001";
  info->Flows = {step, step};
  // info points at the shared record, so the edited steps are the ones the tab reads. Both ask for
  // G1101: as one guess it gives 100 / 1 = 100, whereas counting each step would stop at 50.
  info->Flows[0].GuessID = "G1101";
  info->Flows[1].GuessID = "G1101";
  VerifyInStore("G1101");
  OpenTab();
  EXPECT_TRUE(GameFactory::CanCloseCase());
  EXPECT_TRUE(Tab()->canCloseCase);
  EXPECT_EQ(Progress(), Percent(100));
}

TEST_F(CloseCaseTabTest, TheCardOpensTheGuesssMapAndMakesItsEntry) {
  GrantGuess("G1001");
  OpenTab();
  EXPECT_TRUE(GameDataManager::Instance().GetMissionGuessInfoByID("G1001")->isNew);
  OpenMap("G1001");
  // Opening the card and its map clears the new mark, and the same path creates the map entry that
  // the slot's "0/3" is read from.
  EXPECT_FALSE(GameDataManager::Instance().GetMissionGuessInfoByID("G1001")->isNew);
  EXPECT_NE(Entry("G1001"), nullptr);
  EXPECT_FALSE(ShownObj(Tab()->m_GuessPanel));
  EXPECT_TRUE(MapPanel()->gameObject()->activeSelf());
  EXPECT_EQ(Map()->gameObject()->name(), "G1001");
  EXPECT_EQ(Map()->m_ReasonItems.size(), 3u);
  EXPECT_EQ(MapPanel()->m_HPText->text(), "5");
  EXPECT_EQ(TextAt(SlotOf("G1001")->gameObject(), "Text"), "0/3");
  // Closing the map brings the slots back.
  MapPanel()->Btn_Close();
  EXPECT_TRUE(ShownObj(Tab()->m_GuessPanel));
  EXPECT_FALSE(MapPanel()->gameObject()->activeSelf());
}

TEST_F(CloseCaseTabTest, AnotherGuessReplacesTheMapAndTheOldOneReadsAsNone) {
  GrantGuess("G1001");
  GrantGuess("G1002");
  OpenTab();
  OpenMap("G1001");
  // A Ref is held rather than a raw pointer: it reads as null once the map is destroyed, so the
  // test can tell replacement from reuse.
  engine::Ref<GuessReasonMap> first(Map());
  EXPECT_EQ(GuessReasonMap::Instance(), first.get());
  MapPanel()->Btn_Close();
  OpenMap("G1001");
  EXPECT_EQ(Map(), first.get());  // the same guess keeps its map
  MapPanel()->Btn_Close();
  OpenMap("G1002");
  EXPECT_FALSE(first);
  EXPECT_EQ(GuessReasonMap::Instance(), Map());
  // The map is destroyed directly, without the panel's close, to check that Instance() does not
  // keep pointing at it and that GuideHPMayShow() copes with no map at all.
  engine::DestroyImmediate(Map()->gameObject());
  EXPECT_EQ(GuessReasonMap::Instance(), nullptr);
  EXPECT_TRUE(GameFactory::GuideHPMayShow());
}

TEST_F(CloseCaseTabTest, CaseOnesMapsBuildWithEverySprite) {
  for (const char* name : {"G1001", "G1002"}) {
    SCOPED_TRACE(name);
    auto layout = LoadLayout("prefabs", name);
    ASSERT_NE(layout, nullptr);
    engine::LayoutInstance made =
        layout->Instantiate(UIRoot::Instance()->gameObject(), &BundleLayoutAssets());
    ASSERT_TRUE(made) << made.error;
    // The message is built only if the expectation fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(made.warnings.empty()) << made.warnings.front();
    auto* map = made.root->GetComponent<GuessReasonMap>();
    ASSERT_NE(map, nullptr);
    // Collects the map's slots, which are compared below; the layout was instantiated on its own
    // here, without the panel that normally opens a map.
    map->GetReasonItem();
    // Each slot's right reason is one the guess needs, at its own index.
    auto guess = GameDataManager::Instance().GetGuessDataInfo(name);
    // The sizes are asserted equal first, since the loop uses one index for both lists.
    ASSERT_EQ(map->m_ReasonItems.size(), guess->GuessNeedReasons.size());
    for (size_t i = 0; i < map->m_ReasonItems.size(); ++i) {
      EXPECT_EQ(map->m_ReasonItems[i]->m_Index, static_cast<int>(i));
      EXPECT_EQ(map->m_ReasonItems[i]->RightReasonID(), guess->GuessNeedReasons[i].ReasonID);
    }
    engine::DestroyImmediate(made.root);
  }
}

TEST_F(CloseCaseTabTest, TheSoftHintPointsAtTheSlotToVerifyOrAtTheButton) {
  GrantGuess("G1001");
  GrantGuess("G1002");
  VerifyInStore("G1002");
  Window_Analyze* w = Window_Analyze::OpenWindow();
  UIRoot* ui = UIRoot::Instance();
  // Converts an object's position to the coordinates the hint hand is placed in; the tests compare
  // x alone, within 1.
  auto at = [&](engine::GameObject* o) { return GameFactory::UIPointConvert(o->transform()); };
  // The first number picks the close-case tab, the second the target: 1 for the slot still to
  // verify, 2 for the close-case button. G1002 is already verified, so the slot is that of G1001.
  w->OpenTypeShowGuide(2, 1);
  ASSERT_TRUE(ui->m_WeakGuide->activeSelf());
  auto hand = engine::RectTransform::Of(ui->m_WeakGuide.get())->anchoredPosition();
  EXPECT_NEAR(hand.x, at(SlotOf("G1001")->gameObject()).x, 1);
  // Hidden in between, so that the second position comes from the second call.
  ui->HideWeakGuide();
  w->OpenTypeShowGuide(2, 2);
  hand = engine::RectTransform::Of(ui->m_WeakGuide.get())->anchoredPosition();
  EXPECT_NEAR(hand.x, at(Tab()->m_CloseCaseBtn.get()).x, 1);
  EXPECT_TRUE(ShownObj(Tab()->m_GuessPanel));
}

TEST_F(CloseCaseTabTest, CasesFourAndTenPlayTheirLineBeforeTheAccusation) {
  OpenCase1();
  // Eight verified maps make any case closable.
  for (int i = 0; i < 8; ++i) VerifyInStore("G900" + std::to_string(i));
  int started = 0;
  // The accusation is replaced by a counter, which shows both that it does not start during the
  // line and that it starts once afterwards.
  CloseCasePanel::StartAccusation = [&](WindowBase*, std::function<void(bool)>) { ++started; };
  Paragraph("SA10001", {"C5001_1"});
  Paragraph("S6152", {"C5001_1"});
  struct Row {
    const char* what;
    MissionName loaded;
    int lastMission;
    const char* chat;
  };
  for (const Row& row : {Row{"case 10", MissionName::Mission10, 9, "SA10001"},
                         Row{"case 4", MissionName::Mission4, 3, "S6152"}}) {
    SCOPED_TRACE(row.what);
    started = 0;
    GameDataManager::set_LastMission(row.lastMission);
    OpenTab();
    // The case is switched after the tab has opened, so UpdateItem() is needed for the tab to work
    // out its state for the new one.
    MissionManager::nowMissionName = row.loaded;
    Tab()->UpdateItem();
    ASSERT_TRUE(Tab()->canCloseCase);
    GameDataManager::set_HP(30);
    Tab()->Btn_StartCloseCase();
    ASSERT_TRUE(ChatOpen());
    EXPECT_EQ(Chat()->m_ParagraphId, row.chat);
    // Nothing may start while the line is still playing. After its last tap the price of 10 is
    // taken, 30 to 20, and the investigation window closes.
    EXPECT_EQ(started, 0);
    TapToEnd();
    Frames(2);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(GameDataManager::HP(), 20);
    EXPECT_FALSE(Window_Analyze::IsShown());
    EXPECT_TRUE(Watched(row.chat));
  }
}

TEST_F(CloseCaseTabTest, ANotReadyCasePlaysItsLineThenTheHelp) {
  GrantGuess("G1001");
  Paragraph("S60001", {"C5001_1"});
  OpenTab();
  const int hp = GameDataManager::HP();
  Tab()->Btn_StartCloseCase();
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S60001");
  TapToEnd();
  // Fetches the pop-up to look at the help panel, which the end of the line has already brought
  // up.
  auto* tip = Window_UnLockTip::OpenWindow();
  EXPECT_TRUE(tip->m_GuessHelpTip->activeSelf());
  EXPECT_EQ(GameDataManager::HP(), hp);
  // The line is not noted as watched, unlike those of cases 4 and 10, and trying costs nothing.
  EXPECT_FALSE(Watched("S60001"));
  // Case 8 has a line of its own.
  tip->Btn_CloseTip();
  Paragraph("S600011", {"C5001_1"});
  MissionManager::nowMissionName = MissionName::Mission8;
  Tab()->Btn_StartCloseCase();
  ASSERT_TRUE(ChatOpen());
  EXPECT_EQ(Chat()->m_ParagraphId, "S600011");
  TapToEnd();
}

TEST_F(CloseCaseTabTest, StartingPaysThePriceOnceAndOpensTheAccusation) {
  OpenCase1();
  GrantGuess("G1001");
  GrantGuess("G1002");
  VerifyInStore("G1001");
  VerifyInStore("G1002");
  OpenTab();
  EXPECT_EQ(Tab()->m_HpText->text(), "10");
  // One short of the price of 10: the message box opens, nothing is taken, and no accusation is
  // attempted.
  GameDataManager::set_HP(9);
  Tab()->Btn_StartCloseCase();
  EXPECT_TRUE(MessageBoxShown());
  EXPECT_EQ(GameDataManager::HP(), 9);
  EXPECT_EQ(CountLogs("Window_CloseCase cannot start"), 0);

  // The accusation runs in its own window, opened by name, and its verdict
  // comes back to the tab.
  WindowBase* started = nullptr;
  std::function<void(bool)> verdict;
  // The replacement keeps the window and the callback, so the test can give the verdict itself, at
  // a moment of its choosing.
  CloseCasePanel::StartAccusation = [&](WindowBase* w, std::function<void(bool)> done) {
    started = w;
    verdict = std::move(done);
  };
  std::vector<bool> endings;
  CloseCasePanel::CaseEnding = [&](CloseCasePanel&, bool success) { endings.push_back(success); };
  GameDataManager::set_HP(30);
  Tab()->Btn_StartCloseCase();
  EXPECT_EQ(GameDataManager::HP(), 20);
  ASSERT_NE(started, nullptr);
  EXPECT_EQ(started, WindowManager::Instance()->FindWindow(WindowName::Window_CloseCase));
  EXPECT_TRUE(started->IsOpen);
  ASSERT_TRUE(verdict);
  // The verdict has to travel through the tab to CaseEnding, once and with its value unchanged.
  verdict(true);
  EXPECT_EQ(endings, std::vector<bool>{true});
  // These hooks refer to local variables of this test, so they are cleared before those go out of
  // scope.
  CloseCasePanel::StartAccusation = nullptr;
  CloseCasePanel::CaseEnding = nullptr;
}

TEST_F(CloseCaseTabTest, AReplayShowsAndPaysNothing) {
  GrantGuess("G1001");
  GrantGuess("G1002");
  VerifyInStore("G1001");
  VerifyInStore("G1002");
  // Raised before the tab opens, so that the price label is already filled in for a replay.
  GameDataManager::Instance().isCaseBackGame = true;
  OpenTab();
  EXPECT_EQ(Tab()->m_HpText->text(), "0");
  // With no points at all an ordinary start would be refused; here the price is 0, so no message
  // box appears and the points stay at 0.
  GameDataManager::set_HP(0);
  Tab()->Btn_StartCloseCase();
  EXPECT_EQ(GameDataManager::HP(), 0);
  EXPECT_FALSE(MessageBoxShown());
  // The flag lives in the shared game data, so it is lowered again to keep later tests from
  // running as replays.
  GameDataManager::Instance().isCaseBackGame = false;
}

}  // namespace
}  // namespace investigation_testing
