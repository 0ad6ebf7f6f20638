// The store window on its shipped layout: tabs, the free channels' page and
// its pointing hands, the gift icon's shake, and the entries' layout values.
#include <functional>

#include "core/events/event_center.h"
#include "engine/dotween.h"
#include "engine/image.h"
#include "game/shell/game_manager.h"
#include "game/shell/store/store_free_weak_guide.h"
#include "game/shell/store/store_gift_item.h"
#include "game/shell/store/store_hp_item.h"
#include "game/shell/store/store_item.h"
#include "game/shell/store/store_item_table.h"
#include "game/shell/store/store_panels.h"
#include "game/shell/store/store_tickets_item.h"
#include "game/shell/store/store_tip_item.h"
#include "game/shell/window_store.h"
#include "game/state/setting_keys.h"
#include "store_fixture.h"

namespace shell_testing {
namespace {

// Shared helpers for these tests. A tab's number is also its page's place in Page(): 0 stamina, 1
// gold, 2 hints, 3 tickets, 4 gift, and OpenType() takes the same numbers.
class StoreWindowTest : public StoreTest {
 protected:
  // Uses EXPECT because gtest's ASSERT macros need a function returning void. A null window is
  // therefore reported here but still handed to the caller.
  Window_Store* Store() {
    Window_Store* store = Window_Store::OpenWindow();
    EXPECT_NE(store, nullptr);
    return store;
  }
  static engine::GameObject* Page(Window_Store* s, int i) {
    // The order must stay that of the tabs, since tests pass one index to OpenType(), Page() and
    // TabAlpha(). The index is not range checked, so callers keep it within 0 to 4.
    engine::GameObject* pages[] = {s->m_BuyHPPanel.get(), s->m_BuyGoldPanel.get(),
                                   s->m_BuyTipPanel.get(), s->m_BuyTicketPanel.get(),
                                   s->m_BuyGiftPanel.get()};
    return pages[i];
  }
  // Gives the index of the single active page, -1 when none is active and 99 when several are.
  // With pages 1 and 3 both on, shown goes from -1 to 1 and then to 99, so expecting 1 also proves
  // that the other four are hidden.
  static int ShownPage(Window_Store* s) {
    int shown = -1;
    for (int i = 0; i < 5; ++i)
      if (Page(s, i)->activeSelf()) shown = shown == -1 ? i : 99;
    return shown;
  }
  static float TabAlpha(Window_Store* s, int i) {
    return s->m_Toggle[i]->gameObject()->GetComponent<engine::Image>()->alpha();
  }
  // A fresh store on a free channel (the channel is read when the window wakes).
  Window_Store* FreeStore() {
    // An already open window would keep the channel it woke with, so it is destroyed first, and
    // the channel is set before Store() makes the next one.
    WindowManager::Instance()->DestroyWindow(WindowName::Window_Store);
    gm().m_GameChannel = GameChannel::TapTap_Free;
    return Store();
  }
};

TEST_F(StoreWindowTest, EveryBoundFieldOfTheLayoutIsThere) {
  Window_Store* s = Store();
  for (int i = 0; i < 5; ++i) EXPECT_NE(Page(s, i), nullptr) << i;
  EXPECT_TRUE(s->m_FreePanel && s->m_FreeGo && s->m_OtherGo && s->m_GiftImage && s->m_AppraiseObj &&
              s->m_GoldCount);
  ASSERT_EQ(s->m_Toggle.size(), 5u);
  for (auto& t : s->m_Toggle) EXPECT_TRUE(t);
  auto* hp = Page(s, 0)->GetComponent<StoreHpPanel>();
  auto* gold = Page(s, 1)->GetComponent<StoreGoldPanel>();
  auto* tip = Page(s, 2)->GetComponent<StoreTipPanel>();
  auto* tickets = Page(s, 3)->GetComponent<StoreTicketsPanel>();
  auto* gift = Page(s, 4)->GetComponent<StoreGiftPanel>();
  // Stops the test here when a panel component is missing, because the lines below read through
  // all five pointers.
  ASSERT_TRUE(hp && gold && tip && tickets && gift);
  EXPECT_TRUE(hp->m_GuideFreeItem);
  EXPECT_TRUE(tickets->m_TipObj);
  EXPECT_TRUE(gift->m_tipText);
  std::vector<StoreItemBase*> all;
  for (auto& i : hp->m_StoreHpItem) all.push_back(i.get());
  for (auto& i : gold->m_StoreGoldItem) all.push_back(i.get());
  for (auto& i : tip->m_StoreTipItem) all.push_back(i.get());
  for (auto& i : tickets->m_TicketsTipItem) all.push_back(i.get());
  for (auto& i : gift->m_StoreItem) all.push_back(i.get());
  for (auto& i : s->m_FreePanel->m_FreeItem) all.push_back(i.get());
  // One term per list, in the order they were added above: stamina, gold, hints, tickets, gift and
  // free entries, 24 in all. Adding an entry to the layout means raising its own term.
  EXPECT_EQ(all.size(), 4u + 7u + 5u + 3u + 1u + 4u);
  for (StoreItemBase* item : all) {
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->gameObject()->FindChild("TitleText"), nullptr) << item->gameObject()->name();
    EXPECT_NE(item->gameObject()->FindChild("BtnBuy"), nullptr) << item->gameObject()->name();
  }
  ASSERT_EQ(s->m_FreePanel->m_FreeItem.size(), 4u);
  for (auto& item : s->m_FreePanel->m_FreeItem) {
    auto* guide = item->gameObject()->GetComponent<StoreFreeWeakGuide>();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->m_WeakGuide);
  }
}

TEST_F(StoreWindowTest, TabsShowTheirPageAndRefreshEveryTime) {
  Window_Store* s = Store();
  s->OpenType(1);
  EXPECT_EQ(ShownPage(s), 1);
  // Exact comparison works because a tab's image is either fully opaque or fully transparent;
  // exactly one of the five may be lit.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(TabAlpha(s, i), i == 1 ? 1.0f : 0.0f);
  // An index outside the tabs keeps the page and dims every tab.
  s->OpenType(7);
  EXPECT_EQ(ShownPage(s), 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(TabAlpha(s, i), 0.0f);
  // The same tab twice refreshes it: an owned good hides on the second call.
  s->OpenType(2);
  auto* tip = Page(s, 2)->GetComponent<StoreTipPanel>();
  StoreTipItem* all = nullptr;
  // Found by ID rather than by position, so reordering the hint entries does not break the test.
  // ID 4 is the good whose ownership is stored under BuyAllTip.
  for (auto& i : tip->m_StoreTipItem)
    if (i->ID == 4) all = i.get();
  ASSERT_NE(all, nullptr);
  EXPECT_TRUE(all->gameObject()->activeSelf());
  // Only the setting is written; nothing tells the page. The entry can therefore hide only if
  // OpenType(2) refreshes a tab that is already showing.
  GameDataManager::SaveSetting(SettingKeys::BuyAllTip, "1");
  s->OpenType(2);
  EXPECT_FALSE(all->gameObject()->activeSelf());
  // The ticket tab always hides its first entry.
  s->OpenType(3);
  auto* tickets = Page(s, 3)->GetComponent<StoreTicketsPanel>();
  EXPECT_FALSE(tickets->m_TicketsTipItem.front()->gameObject()->activeSelf());
  EXPECT_EQ(ShownPage(s), 3);
}

TEST_F(StoreWindowTest, TheRatingEntryIsNeverShownAndTheGiftIconShakesOnce) {
  Window_Store* s = Store();
  // Switched on by hand first, so the check below proves that Open() hides it, whatever state the
  // layout ships it in.
  s->m_AppraiseObj->SetActive(true);
  s->Open();
  EXPECT_FALSE(s->m_AppraiseObj->activeSelf());
  engine::RectTransform* icon = engine::RectTransform::Of(s->m_GiftImage->gameObject());
  // Taken before any further frame runs, so it is the position the shake must return to.
  const engine::Vector2 rest = icon->anchoredPosition();
  // Opening again and again must not stack shakes on the icon; the count at the end of the test
  // checks this.
  s->Open();
  s->Open();
  // Still for 1.5 s, then shaking for 1.3 s, then back at rest.
  Frames(60);
  // At 60 frames a second the three checks fall at 1 s, 1.75 s and about 2.9 s: inside the pause,
  // inside the shake that runs from 1.5 s to 2.8 s, and after it.
  EXPECT_EQ(icon->anchoredPosition(), rest);
  Frames(45);
  EXPECT_NE(icon->anchoredPosition(), rest);
  Frames(70);
  EXPECT_EQ(icon->anchoredPosition(), rest);
  // Kill returns how many tweens it ended for the target, so 1 means the repeated Open() calls
  // left a single one. It comes last because it ends the animation being watched.
  EXPECT_EQ(engine::DOTween::Kill(s->m_GiftImage.get()), 1);
}

TEST_F(StoreWindowTest, GiftPageShowsItsNoteOnceThePackIsOwned) {
  // Plenty of gold, so that a price wrongly charged would show as a lower balance instead of as a
  // shortage box.
  GameDataManager::set_Gold(5000);
  Window_Store* s = Store();
  s->OpenType(4);
  auto* gift = Page(s, 4)->GetComponent<StoreGiftPanel>();
  EXPECT_FALSE(gift->m_tipText->activeSelf());
  Frames(1);  // the entries bind their buttons as they start
  Tap(gift->m_StoreItem.front().get());
  EXPECT_TRUE(gift->m_tipText->activeSelf());
  EXPECT_EQ(GameDataManager::Gold(), 5000);  // granted as tapped: no gold taken
}

TEST_F(StoreWindowTest, PacksTheGiftAndTheAccelerationAreGrantedWhenTappedWithoutGold) {
  // All counters start at zero: the totals below are then exactly what the taps added, and any
  // entry that still asked for gold would fail.
  GameDataManager::set_Gold(0);
  GameDataManager::set_TipNum(0);
  GameDataManager::set_Tickets(0);
  struct Case {
    int tab;
    const char* entry;
    std::function<bool()> granted;
  };
  // Builds a check for an expected hint total. The total is fixed when the case list is made, but
  // the counter is read only when the check is called after the tap.
  auto tips = [](int n) { return [n] { return GameDataManager::TipNum() == n; }; };
  // The order matters, as state carries over from case to case. Hint totals add up from Tip1 to
  // TipOffer, so TipAll, which makes hints unlimited, has to follow them. Gift20 comes last
  // because the gift also sets the flags that Acceleration and TipAll are checked by.
  const Case cases[] = {
      {2, "Tip1", tips(StoreItemTable::BuyNum(1))},
      {2, "Tip2", tips(StoreItemTable::BuyNum(1) + StoreItemTable::BuyNum(2))},
      {2, "TipOffer",
       tips(StoreItemTable::BuyNum(1) + StoreItemTable::BuyNum(2) + StoreItemTable::BuyNum(5))},
      {3, "Ticket17", [] { return GameDataManager::Tickets() == StoreItemTable::BuyNum(17); }},
      {3, "Ticket18",
       [] {
         return GameDataManager::Tickets() ==
                StoreItemTable::BuyNum(17) + StoreItemTable::BuyNum(18);
       }},
      {1, "Acceleration",
       [] { return GameDataManager::GetSetttingData(SettingKeys::BuyAllGold, false); }},
      {2, "TipAll", [] { return GameDataManager::GetSetttingData(SettingKeys::BuyAllTip, false); }},
      {4, "Gift20",
       [] { return GameDataManager::GetSetttingData(SettingKeys::BuyAllGift, false); }},
  };
  Window_Store* s = Store();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    s->OpenType(c.tab);
    Frames(1);  // the entries bind their buttons as they start
    engine::GameObject* entry = Page(s, c.tab)->FindChild(c.entry);
    ASSERT_NE(entry, nullptr);
    auto* item = entry->GetComponent<StoreItemBase>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(TextOf(item, "BtnBuy/MoneyText"), T("SYS1038"));
    EXPECT_FALSE(entry->FindChild("BtnBuy/Image")->activeSelf());
    Tap(item);
    EXPECT_TRUE(c.granted());
    EXPECT_NE(BoxContent(), T("SYS1043"));  // never the gold-shortage box
    EXPECT_EQ(GameDataManager::Gold(), 0);
    // Closes whatever the grant opened, so the next entry's box check does not read this one's
    // text.
    CloseBox();
  }
}

TEST_F(StoreWindowTest, StaminaForGoldAndUnlimitedStaminaKeepTheirGoldPrice) {
  GameDataManager::set_Gold(0);
  GameDataManager::set_HP(50);
  Window_Store* s = Store();
  s->OpenType(0);
  Frames(1);
  for (const char* name : {"Hp20", "Hp60", "HpAll"}) {
    SCOPED_TRACE(name);
    auto* item = Page(s, 0)->FindChild(name)->GetComponent<StoreHpItem>();
    ASSERT_NE(item, nullptr);
    // With no gold in hand, a price of zero could be paid and the shortage box below would not be
    // tested.
    EXPECT_GT(item->m_Price, 0);
    Tap(item);
    EXPECT_EQ(BoxContent(), T("SYS1043"));
    EXPECT_EQ(GameDataManager::HP(), 50);
    CloseBox();
  }
  auto* hp20 = Page(s, 0)->FindChild("Hp20")->GetComponent<StoreHpItem>();
  // One more than the price, so the gold left tells the exact sum taken: a price of 20 would start
  // at 21 and leave 1.
  GameDataManager::set_Gold(hp20->m_Price + 1);
  Tap(hp20);
  EXPECT_EQ(GameDataManager::Gold(), 1);
  EXPECT_EQ(GameDataManager::HP(), 50 + hp20->m_BuyNum);
}

TEST_F(StoreWindowTest, FreeChannelsPointAtTheFreeEntryInsteadOfATab) {
  Window_Store* s = FreeStore();
  EXPECT_TRUE(s->m_FreeGo->activeSelf());
  EXPECT_FALSE(s->m_OtherGo->activeSelf());
  Frames(1);
  // Looks the hand up anew at each call. The entry index equals the number given to OpenType(), so
  // OpenType(2) is checked with hand(2).
  auto hand = [&](int i) {
    return s->m_FreePanel->m_FreeItem[i]
        ->gameObject()
        ->GetComponent<StoreFreeWeakGuide>()
        ->m_WeakGuide->activeSelf();
  };
  s->OpenType(2);
  // No tab is chosen on a free channel; -1 marks that.
  EXPECT_EQ(s->toggleIndex, -1);
  EXPECT_TRUE(hand(2));
  // At 60 frames a second this is about 2.8 s and the next step about 3.2 s, one on each side of
  // the hand's 3 s.
  Frames(170);
  EXPECT_TRUE(hand(2));
  Frames(20);
  EXPECT_FALSE(hand(2));

  // A tap on any video entry hides every hand at once.
  s->OpenType(2);
  // Entry 0 is tapped while the hand is on entry 2, which shows that the hiding reaches hands
  // other than the tapped entry's own.
  Tap(s->m_FreePanel->m_FreeItem[0].get());
  EXPECT_FALSE(hand(2));
  CloseBox();

  // So does closing the store; a second hand within the 3 s stops the
  // first one's timer, so the first stays until the event.
  s->OpenType(0);
  Frames(60);
  s->OpenType(3);
  // The first hand is now 210 frames old, past its 180 at 60 frames a second, while the second is
  // only 150. Seeing hand 0 still on proves its timer was stopped.
  Frames(150);
  EXPECT_TRUE(hand(0));
  EXPECT_TRUE(hand(3));
  s->Close();
  EXPECT_FALSE(hand(0));
  EXPECT_FALSE(hand(3));
}

TEST_F(StoreWindowTest, TutorialHooksMakeTheGuideEntryFreeAndGiveItsPriceBack) {
  GameDataManager::set_HP(100);
  // Without gold the tap can succeed only if the price was really lifted.
  GameDataManager::set_Gold(0);
  Window_Store* s = Store();
  s->OpenType(0);
  // Called before the frame in which the entry starts, so the free price also has to outlast that
  // start.
  s->SetGuideBuyFree();
  Frames(1);
  StoreHpItem* guide = Page(s, 0)->GetComponent<StoreHpPanel>()->m_GuideFreeItem.get();
  Tap(guide);
  EXPECT_EQ(GameDataManager::HP(), 100 + guide->m_BuyNum);
  s->BackSetGuideBuyFree();
  // Both the stored price and the label are checked, since giving back one without the other would
  // show a price that is not the one charged.
  EXPECT_GT(guide->m_Price, 0);
  EXPECT_EQ(TextOf(guide, "BtnBuy/MoneyText"), std::to_string(guide->m_Price));
}

}  // namespace
}  // namespace shell_testing
