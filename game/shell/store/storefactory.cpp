/*
 * Applies a purchase straight to the saved game state by item id, without needing a store entry on
 * screen. Packs add the grant's amount to the current count, while unlimited items overwrite the
 * count with a marker and set a flag that other code, such as the store entries, can read.
 */
#include "game/shell/store/storefactory.h"

#include "core/events/notification_center.h"
#include "engine/debug.h"
#include "game/state/game_data_manager.h"
#include "game/state/setting_keys.h"

namespace {
// Flags are stored as the text "1".
void Set(const char* key) {
  GameDataManager::SaveSetting(key, "1");
}
}  // namespace

void Storefactory::UpdateData(const StoreGrant& grant) {
  engine::Debug::Log("===============UpdateData======================:" + grant.ID);
  const int n = grant.BuyNum;
  switch (grant.IdValue()) {
    case 1:
    case 2:
      GameDataManager::set_TipNum(GameDataManager::TipNum() + n);
      break;
    case 4:
      GameDataManager::set_TipNum(kUnlimitedValue);
      Set(SettingKeys::BuyAllTip);
      break;
    // Adds like a pack, and the flag marks the one-time offer as taken.
    case 5:
      Set(SettingKeys::BuyTipPromotion);
      GameDataManager::set_TipNum(GameDataManager::TipNum() + n);
      break;
    case 11:
      GameDataManager::set_HP(kUnlimitedValue);
      Set(SettingKeys::BuyAllHP);
      break;
    case 12:
      GameDataManager::set_Gold(GameDataManager::Gold() + n);
      Set(SettingKeys::FirstBuyGold);
      break;
    case 13:
    case 14:
    case 15:
    case 16:
      GameDataManager::set_Gold(GameDataManager::Gold() + n);
      break;
    case 17:
    case 18:
      GameDataManager::set_Tickets(GameDataManager::Tickets() + n);
      break;
    // Sets just the flag; the gold count is not changed here.
    case 19:
      Set(SettingKeys::BuyAllGold);
      break;
    // The bundle sets the flags for hints, gold, stamina, the gift and tickets, and makes the
    // hint, stamina and ticket counts unlimited.
    case 20:
      for (const char* flag : {SettingKeys::BuyAllTip, SettingKeys::BuyAllGold,
                               SettingKeys::BuyAllHP, SettingKeys::BuyAllGift})
        Set(flag);
      GameDataManager::set_TipNum(kUnlimitedValue);
      GameDataManager::set_HP(kUnlimitedValue);
      Set(SettingKeys::BuyAllTickets);
      GameDataManager::set_Tickets(kUnlimitedValue);  // posts RefreshTicketNum
      break;
    // Other ids, including the negative video ids, change nothing.
    default:
      break;
  }
}
