// The hint viewer: which page it opens on, buying with hint points, the
// replay's free hints and the ways on when nothing can be bought.
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "game/shell/window_alreadybuytip.h"
#include "game/shell/window_cw.h"
#include "game/state/language_manager.h"
#include "screen_fixture.h"

namespace shell_testing {
namespace {

// Runs inside case 1 with an empty list of bought hints. Each test sets prices, purchases and
// finished hints first and then opens the viewer.
class HintViewerTest : public ScreenTest {
 protected:
  // The case is entered before the list is cleared and the conditions are replaced, so that
  // entering it cannot undo either change.
  void SetUp() override {
    ScreenTest::SetUp();
    EnterCase1();
    GameDataManager::gameTips->TipIDs.clear();
    // Case 1's hints, each done once its own case value is "1".
    for (auto& row : GameDataManager::tipData->TipConsume)
      if (row->ID > 1000 && row->ID < 2000) row->condition = "Done" + std::to_string(row->ID);
  }
  // Fulfils a hint's condition: Done(1001) stores "1" under "Done1001", the key that SetUp() put
  // in that row.
  static void Done(int id) { GameDataManager::SaveOperationData("Done" + std::to_string(id), "1"); }
  // Changes the price in the loaded table itself, so the id must be one the table contains.
  static void Price(int id, int price) {
    GameDataManager::tipData->GetTipInfoByID(id)->useGold = price;
  }
  // Records hints as owned without charging for them. Call it before Open(), because the pages are
  // built from this list on opening.
  static void Bought(std::initializer_list<int> ids) {
    for (int id : ids) GameDataManager::gameTips->TipIDs.push_back(id);
  }
  // A missing image counts as not shown. Only the object's own flag is read, so a hidden parent
  // makes no difference.
  static bool Shown(engine::Image* image) { return image && image->gameObject()->activeSelf(); }
  static bool Shown(engine::GameObject* o) { return o && o->activeSelf(); }
  // The checked access throws if the viewer has no pages, so call this only when hints are shown.
  std::string PageId() { return viewer->pageIds().at(viewer->pageIndex()); }
  // Uses EXPECT because a function that returns a value cannot contain ASSERT. Every call renews
  // the pointer that the other helpers use.
  Window_AlreadyBuyTip* Open() {
    viewer = Window_AlreadyBuyTip::OpenWindow();
    EXPECT_NE(viewer, nullptr);
    return viewer;
  }
  Window_AlreadyBuyTip* viewer = nullptr;
};

TEST_F(HintViewerTest, WithoutHintsOrPointsTheOfferLeadsToTheStore) {
  GameDataManager::set_TipNum(0);
  Open();
  EXPECT_TRUE(Shown(viewer->firstPanel()));
  EXPECT_FALSE(Shown(viewer->tipsPanel()));
  // With no points the purchase is refused: the viewer closes and the message box opens in its
  // place.
  viewer->Btn_FirstPanelBuyTip();
  EXPECT_FALSE(viewer->IsOpen);
  Window_CW* box = Window_CW::GetWindow();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->IsOpen);
  EXPECT_EQ(box->m_CWContent->text(), LanguageManager::GetText("SYS1041"));
  EXPECT_TRUE(GameDataManager::gameTips->TipIDs.empty());
}

TEST_F(HintViewerTest, TheFirstHintIsBoughtFromTheOffer) {
  GameDataManager::set_TipNum(3);
  Price(1001, 2);
  Open();
  viewer->Btn_FirstPanelBuyTip();
  // 3 points less the price of 2 leaves 1.
  EXPECT_EQ(GameDataManager::TipNum(), 1);
  EXPECT_EQ(GameDataManager::gameTips->TipIDs, (std::vector<int>{1001}));
  EXPECT_TRUE(Shown(viewer->tipsPanel()));
  EXPECT_EQ(PageId(), "1001");
}

// The viewer centres a hint's picture in its frame; the hint's words are
// read below it, not over its bottom edge.
TEST_F(HintViewerTest, AHintsWordsLieBelowItsPicture) {
  Bought({1001});
  Open();
  ASSERT_TRUE(Shown(viewer->tipsPanel()));
  engine::GameObject* picture = viewer->gameObject()->FindChild("TipsPanel/Picture");
  engine::GameObject* words = viewer->gameObject()->FindChild("TipsPanel/Describe");
  ASSERT_NE(picture, nullptr);
  ASSERT_NE(words, nullptr);
  // The rectangles are compared in world space, so the result does not depend on the pivots or
  // anchors of the two objects.
  EXPECT_FALSE(engine::RectTransform::Of(words)->WorldRect().Overlaps(
      engine::RectTransform::Of(picture)->WorldRect()));
}

TEST_F(HintViewerTest, ItOpensOnTheFirstUnfinishedBoughtHint) {
  Bought({1001, 1003});
  Done(1001);
  Price(1002, 4);
  Open();
  EXPECT_EQ(viewer->pageIds(), (std::vector<std::string>{"1001", "1003"}));
  // 1001 is owned but done, so the viewer passes over it and opens on 1003.
  EXPECT_EQ(PageId(), "1003");
  EXPECT_TRUE(Shown(viewer->m_BtnPreImage.get()));
  // The next arrow stays on the last page because there it buys a hint and does not turn the page.
  EXPECT_TRUE(Shown(viewer->m_BtnNextImage.get()));
  EXPECT_TRUE(Shown(viewer->m_NextBuyImage.get()));
  EXPECT_EQ(viewer->m_NextTipGold->text(), "4");  // 1002: the first buyable one not bought
  EXPECT_FALSE(Shown(viewer->m_AlreadyGetImg.get()));
  viewer->OnBtnPreTouch();
  EXPECT_EQ(PageId(), "1001");
  EXPECT_TRUE(Shown(viewer->m_AlreadyGetImg.get()));  // done stamp
  EXPECT_FALSE(Shown(viewer->m_BtnPreImage.get()));
  // The price belongs to the last page only; from 1001 the next arrow simply leads on to 1003.
  EXPECT_FALSE(Shown(viewer->m_NextBuyImage.get()));
}

TEST_F(HintViewerTest, BuyingOnTheLastPageAppendsItAndPricesTheFollowingOne) {
  GameDataManager::set_TipNum(10);
  Price(1002, 3);
  Price(1003, 5);
  Bought({1001});
  Open();
  ASSERT_EQ(PageId(), "1001");
  viewer->OnBtnNextTouch();
  // 10 points less the price of 1002, which is 3, leaves 7. The button then shows 5, the price of
  // 1003.
  EXPECT_EQ(GameDataManager::TipNum(), 7);
  EXPECT_EQ(viewer->pageIds(), (std::vector<std::string>{"1001", "1002"}));
  EXPECT_EQ(PageId(), "1002");
  EXPECT_EQ(GameDataManager::gameTips->TipIDs, (std::vector<int>{1001, 1002}));
  EXPECT_EQ(viewer->m_NextTipGold->text(), "5");
  EXPECT_TRUE(Shown(viewer->m_BtnPreImage.get()));
  // The purchase is saved and the next opening rebuilds the pages from it.
  viewer->Close();
  Open();
  EXPECT_EQ(viewer->pageIds(), (std::vector<std::string>{"1001", "1002"}));
}

TEST_F(HintViewerTest, TooFewPointsOpenTheBoxAndCloseTheViewer) {
  GameDataManager::set_TipNum(2);
  Price(1002, 3);
  Bought({1001});
  Open();
  // The price of 3 is more than the 2 points held, so nothing is taken and the hint is not added.
  viewer->OnBtnNextTouch();
  EXPECT_FALSE(viewer->IsOpen);
  EXPECT_EQ(GameDataManager::TipNum(), 2);
  EXPECT_EQ(GameDataManager::gameTips->TipIDs, (std::vector<int>{1001}));
  EXPECT_EQ(Window_CW::GetWindow()->m_CWContent->text(), LanguageManager::GetText("SYS1041"));
}

TEST_F(HintViewerTest, AReplayPricesHintsAtNothing) {
  GameDataManager::Instance().isCaseBackGame = true;
  GameDataManager::set_TipNum(2);
  Price(1002, 5);
  Bought({1001});
  Open();
  viewer->OnBtnNextTouch();
  // The price of 5 is above the 2 points held, yet the hint is bought and no points are taken.
  EXPECT_EQ(GameDataManager::TipNum(), 2);
  EXPECT_EQ(PageId(), "1002");
  // The flag sits on the shared state object, so it is put back for whatever runs next.
  GameDataManager::Instance().isCaseBackGame = false;
}

TEST_F(HintViewerTest, AllDoneAndNothingBuyableShowsTheWaysOn) {
  Bought({1001, 1002, 1003, 1004, 1005});
  for (int id = 1001; id <= 1005; ++id) Done(id);
  Open();
  EXPECT_TRUE(Shown(viewer->noCanBuyPanel()));
  EXPECT_FALSE(Shown(viewer->tipsPanel()));
  // With nothing left to buy there is no next step, so the arrow is hidden.
  EXPECT_FALSE(Shown(viewer->m_BtnNextImage.get()));
  // Back from the ways on: the last page again.
  viewer->OnBtnPreTouch();
  EXPECT_FALSE(Shown(viewer->noCanBuyPanel()));
  EXPECT_TRUE(Shown(viewer->tipsPanel()));
  EXPECT_EQ(PageId(), "1005");
}

TEST_F(HintViewerTest, OnlyTheCurrentCasesHintsArePages) {
  Bought({2001, 1002});
  Open();
  // 2001 lies outside case 1's ids, so it gets no page even though it is owned and comes first in
  // the list.
  EXPECT_EQ(viewer->pageIds(), (std::vector<std::string>{"1002"}));
}

TEST_F(HintViewerTest, TheWaysOnOpenTheInvestigationOrTheStore) {
  Bought({1001});
  Done(1001);
  // These are finished without being bought, so no unfinished hint is left to offer.
  for (int id = 1002; id <= 1005; ++id) Done(id);
  Open();
  viewer->Btn_GoCloseCase();
  EXPECT_FALSE(viewer->IsOpen);
  auto* analyze = WindowManager::Instance()->FindWindow(WindowName::Window_Analyze);
  ASSERT_NE(analyze, nullptr);
  EXPECT_TRUE(analyze->IsOpen);
  // The first button closed the viewer, so it has to be opened again before the second can be
  // tried.
  Open();
  viewer->Btn_GoStore();
  EXPECT_FALSE(viewer->IsOpen);
  EXPECT_TRUE(WindowManager::Instance()->FindWindow(WindowName::Window_Store)->IsOpen);
}

}  // namespace
}  // namespace shell_testing
