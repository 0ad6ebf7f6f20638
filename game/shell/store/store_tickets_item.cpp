/*
 * Draws and grants ticket entries, which come in two kinds chosen by ID. The video entry counts
 * watched videos down in lookAdNum and grants one ticket per cycle; other ids are granted on tap
 * through BuyResult with the amount in the grant. Open finds the texts that the other methods
 * write to, so they skip a text that was not found.
 */
#include "game/shell/store/store_tickets_item.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "game/shell/store/store_item_table.h"
#include "game/shell/window_cw.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "sdk/game_analysis.h"

ZK_REGISTER_COMPONENT(StoreTicketsItem);

namespace {
constexpr int kTicketVideoId = -1;
}  // namespace

void StoreTicketsItem::Update() {
  TickOffer(mTimeText.get(), m_TimeLeft);
}

void StoreTicketsItem::Open() {
  mTitle = FindText("TitleText");
  mTitle2 = FindText("Image/TitleText2");
  mPrice = FindText("BtnBuy/MoneyText");
  mAdText = FindText("AdText");
  // An offer that is over has hidden the entry already, so the remaining texts are left as they
  // are.
  if (!OpenOffer(mTimeText, m_TimeLeft)) return;

  const int n = StoreItemTable::BuyNum(ID);
  // The video reward is fixed at one ticket, so this branch ignores the table amount.
  if (ID == kTicketVideoId) {
    if (mTitle) mTitle->set_text(LanguageManager::GetText("SYS1171"));
    if (mTitle2) mTitle2->set_text("X1");
    if (mPrice) mPrice->set_text("");
  } else {
    if (mTitle) mTitle->set_text(Format("130", n));
    if (mTitle2) mTitle2->set_text("X" + std::to_string(n));
    ShowGrantedOnTap();
  }
  RefreshAdNum();
}

void StoreTicketsItem::RefreshAdNum() {
  if (ID == kTicketVideoId && mAdText) mAdText->set_text(Format("SYS1170", lookAdNum));
}

void StoreTicketsItem::GrantVideoReward() {
  GameDataManager::set_Tickets(GameDataManager::Tickets() + 1);
  if (Window_CW* box = Window_CW::OpenWindow()) box->ShowGetTicket(1);
}

void StoreTicketsItem::ShowAd() {
  // The callback gets this same entry back from WhileAlive, which is why the downcast holds. With
  // 3 videos per reward, lookAdNum goes 3, 2, 1, then reaches 0, grants a ticket and returns to 3.
  // The label is redrawn after the step so that it shows the new count.
  TapVideoEntry(AdCounter::Hourly, WhileAlive([](StoreItemBase& base, bool ok) {
                  if (!ok) return;
                  auto& self = static_cast<StoreTicketsItem&>(base);
                  CountVideo(AdCounter::Hourly);
                  StepVideoCycle(self.lookAdNum, kVideosPerReward,
                                 [&self] { self.GrantVideoReward(); });
                  self.RefreshAdNum();
                  GameAnalysis::VideoGetTicket();
                }),
                // The debug mode counts nothing.
                [this] { GrantVideoReward(); });
}

void StoreTicketsItem::BuyProduct() {
  if (ID == kTicketVideoId) {
    ShowAd();
    return;
  }
  GrantOnTap();
}

void StoreTicketsItem::BuyResult(bool isSuss, const StoreGrant& grant, bool showTip) {
  // Failed purchases and grants meant for another id leave this entry and the ticket count alone.
  if (!isSuss || grant.IdValue() != ID) return;
  const int n = grant.BuyNum;
  // A grant of nothing does nothing.
  if (n <= 0) return;
  GameDataManager::set_Tickets(GameDataManager::Tickets() + n);
  if (showTip)
    if (Window_CW* box = Window_CW::OpenWindow()) box->ShowGetTicket(n);
}
