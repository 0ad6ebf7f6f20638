/*
 * Draws the sign-in days and hands out the gift of the current one. The sign day and the right to
 * claim are read from GameDataManager on each redraw and each click, so the window keeps no copy
 * of them. A claim records the time, gives the gift, then redraws through RefUI.
 */
#include "game/shell/window_gift.h"

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "game/shell/day_gift_item.h"
#include "game/shell/sound_manager.h"
#include "game/shell/sprite_helpers.h"
#include "game/shell/ui_root.h"
#include "game/shell/window_manager.h"
#include "game/shell/window_notification.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "game/state/setting_keys.h"

ZK_REGISTER_COMPONENT(Window_Gift);

void Window_Gift::Bind(engine::TypeBuilder<Window_Gift>& b) {
  b.Field("mItems", &Window_Gift::mItems)
      .Field("m_GetBtnObj", &Window_Gift::m_GetBtnObj)
      .Handler("Btn_GetGift", &Window_Gift::Btn_GetGift);
}

Window_Gift* Window_Gift::OpenWindow() {
  return WindowManager::Instance()->OpenWindow<Window_Gift>(WindowName::Window_Gift);
}

void Window_Gift::SetClaimSprite(bool canClaim) {
  if (m_GetBtnObj) SetImageSprite("commtex", m_GetBtnObj.get(), canClaim ? "GitfGet" : "GetGray");
}

void Window_Gift::Open() {
  WindowBase::Open();
  SetClaimSprite(GameDataManager::IsSignToday());
  RefUI();
}

void Window_Gift::RefUI() {
  for (auto& item : mItems)
    if (item) item->Clear();
  int s = GameDataManager::SignDay();
  // With -1 the items stay cleared and the claim button is hidden.
  if (s == -1) {
    if (m_GetBtnObj) m_GetBtnObj->gameObject()->SetActive(false);
    return;
  }
  const bool canClaim = GameDataManager::IsSignToday();
  // Day 0 with no claim open is drawn as a full week, so indexes 0 to 6 show as signed. Otherwise
  // s = 3 with a claim open marks items 0 to 2 as signed and item 3 as ready.
  if (s == 0 && !canClaim) s = 7;
  const int days = static_cast<int>(mItems.size());
  for (int day = 0; day < s && day < days; ++day)
    if (mItems[day]) mItems[day]->ShowAlreadySign();
  if (canClaim && s >= 0 && s < days && mItems[s]) mItems[s]->ShowCanGet();
}

void Window_Gift::Btn_GetGift() {
  SoundManager::PlayClick();
  if (!GameDataManager::IsSignToday()) {
    if (UIRoot* root = UIRoot::Instance())
      root->ShowFloatingText(LanguageManager::GetText("SYS1095"));
    return;
  }
  // The day is read before the sign time is updated, so the gift matches the state that was just
  // checked.
  const int s = GameDataManager::SignDay();
  // A day outside the seven (a damaged save) claims nothing.
  if (s < 0 || s >= static_cast<int>(mItems.size()) || !mItems[s]) return;
  GameDataManager::UpdateLastSignTime();
  mItems[s]->GetSignGift();
  SetClaimSprite(false);
  RefUI();
}

void Window_Gift::Close() {
  WindowBase::Close();
  if (!GameDataManager::GetSetttingData(SettingKeys::FirstGiftWindowClose, false)) {
    // Saved before the notification window opens, so later closings skip it.
    GameDataManager::SaveSetting(SettingKeys::FirstGiftWindowClose, "1");
    Window_Notification::OpenWindow();
  }
}
