/*
 * Runs the store entry that unlocks several things with one tap. Open fills in the texts and
 * picture and hides the entry if the pack is already owned; a tap goes through GrantOnTap in the
 * base class, which calls BuyResult. That stores the unlock flags and counters and then posts
 * RefreshGiftAll, on which the gold and stamina entries run their own Open again.
 */
#include "game/shell/store/store_gift_item.h"

#include "core/events/notification_center.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "game/shell/sprite_helpers.h"
#include "game/shell/store/store_item_table.h"
#include "game/shell/window_cw.h"
#include "game/state/game_data_manager.h"
#include "game/state/setting_keys.h"

ZK_REGISTER_COMPONENT(StoreGiftItem);

void StoreGiftItem::Update() {
  TickOffer(mTimeText.get(), m_TimeLeft);
}

void StoreGiftItem::Open() {
  mTitle = FindText("TitleText");
  mTitle2 = FindText("Image/TitleText2");
  mPrice = FindText("BtnBuy/MoneyText");
  // False means the offer is over and the entry is already hidden, so the rest of the set-up is
  // skipped.
  if (!OpenOffer(mTimeText, m_TimeLeft)) return;

  if (ID == kGiftId) {
    const int n = StoreItemTable::BuyNum(ID);
    if (mTitle) mTitle->set_text(Format("130", n));
    if (mTitle2) mTitle2->set_text("X" + std::to_string(n));
    engine::GameObject* picture = gameObject()->FindChild("Image2");
    if (auto* image = picture ? picture->GetComponent<engine::Image>() : nullptr) {
      const int language = GameDataManager::Language();
      // The picture carries text, so it follows the language: 1 takes the CN sprite, 6 the JP one
      // and any other value the EN one.
      SetImageSprite("commtex", image,
                     language == 1   ? "GiftAll_CN"
                     : language == 6 ? "GiftAll_JP"
                                     : "GiftAll_EN");
    }
  }
  ShowGrantedOnTap();
  if (ID == kGiftId && Flag(SettingKeys::BuyAllGift)) Hide();
}

void StoreGiftItem::BuyProduct() {
  GrantOnTap();
}

// Tests the grant against kGiftId and not against this entry's own ID.
void StoreGiftItem::BuyResult(bool isSuss, const StoreGrant& grant, bool showTip) {
  // Any entry may carry the gift's grant.
  if (!isSuss || grant.IdValue() != kGiftId) return;
  // The flags are saved before RefreshGiftAll is posted below, because the entries that reopen on
  // it read BuyAllGold and BuyAllHP to decide whether to hide.
  for (const char* flag : {SettingKeys::BuyAllTip, SettingKeys::BuyAllGold, SettingKeys::BuyAllHP,
                           SettingKeys::BuyAllGift, SettingKeys::BuyAllTickets})
    SetFlag(flag);
  GameDataManager::set_Tickets(kUnlimitedValue);  // posts RefreshTicketNum
  GameDataManager::set_TipNum(kUnlimitedValue);
  GameDataManager::set_HP(kUnlimitedValue);
  if (showTip)
    if (Window_CW* box = Window_CW::OpenWindow()) box->ShowGetGift();
  Hide();
  NotificationCenter::Instance().DoNotificationCenter(NotificationName::RefreshGiftAll);
}
