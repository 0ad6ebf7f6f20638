/*
 * Offers stamina for allowing notifications. The button and the message sent by name both end in
 * AddNotitficationAward, which checks the conditions, pays and closes the window. Two saved
 * settings carry the state between runs: one tells that the first tap was made, the other that the
 * reward was paid.
 */
#include "game/shell/window_notification.h"

#include <charconv>

#include "core/sdk_tools_channel.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/shell/ui_root.h"
#include "game/shell/window_cw.h"
#include "game/shell/window_manager.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "game/state/setting_keys.h"
#include "sdk/game_analysis.h"
#include "sdk/local_notification.h"

ZK_REGISTER_COMPONENT(Window_Notification);

void Window_Notification::Bind(engine::TypeBuilder<Window_Notification>& b) {
  // The message name AddNotitficationAward leads to the text version, not to the method of that
  // name, because the amount arrives as a string.
  b.Field("m_AddHP", &Window_Notification::m_AddHP)
      .Field("m_AwordGo", &Window_Notification::m_AwordGo)
      .Handler("Btn_OpenNotification", &Window_Notification::Btn_OpenNotification)
      .Message("AddNotitficationAward", &Window_Notification::AddNotitficationAwardText);
}

Window_Notification* Window_Notification::OpenWindow() {
  return WindowManager::Instance()->OpenWindow<Window_Notification>(
      WindowName::Window_Notification);
}

Window_Notification* Window_Notification::GetWindow() {
  // A window that was not found stays null through the cast.
  return dynamic_cast<Window_Notification*>(
      WindowManager::Instance()->FindWindow(WindowName::Window_Notification));
}

void Window_Notification::Open() {
  WindowBase::Open();
  if (m_AwordGo && GameDataManager::GetSetttingData(SettingKeys::NotitficaionAward, false))
    m_AwordGo->SetActive(false);
}

void Window_Notification::Btn_OpenNotification() {
  if (!GameDataManager::GetSetttingData(SettingKeys::SendOpenNotification, false)) {
    // The first tap lets the system ask; the window stays.
    LocalNotification::SendTestNotification();
    // Saved before returning, so that the next tap goes on to the check below.
    GameDataManager::SaveSetting(SettingKeys::SendOpenNotification, "1");
    return;
  }
  if (Z_SDK::Tools::IsNotificationOpen())
    AddNotitficationAward(m_AddHP);
  else
    Z_SDK::Tools::OpenNotificationSetting();
}

void Window_Notification::AddNotitficationAward(int addHP) {
  // With no UI root, or before GuideStep is set, nothing is paid and no text appears, but the
  // window still closes.
  if (UIRoot::Instance() && GameDataManager::GetSetttingData(SettingKeys::GuideStep, false)) {
    if (!Z_SDK::Tools::IsNotificationOpen()) {
      UIRoot::Instance()->ShowFloatingText(LanguageManager::GetText("SYS1180"));
    } else if (!GameDataManager::GetSetttingData(SettingKeys::NotitficaionAward, false)) {
      GameAnalysis::NotificationPlayEvent("开启通知领体力");
      GameDataManager::set_HP(GameDataManager::HP() + addHP);
      // This flag is what limits the reward to one payment, whichever way the call came in.
      GameDataManager::SaveSetting(SettingKeys::NotitficaionAward, "1");
      if (Window_CW* box = Window_CW::OpenWindow()) box->ShowGetHP(addHP);
    }
  }
  Close();
}

void Window_Notification::AddNotitficationAwardText(const std::string& addHP) {
  int n = 0;
  auto [p, ec] = std::from_chars(addHP.data(), addHP.data() + addHP.size(), n);
  // The whole text must be a number: "5" gives 5, while "5x", "+5", an empty text or an overflow
  // give 0.
  if (ec != std::errc() || p != addHP.data() + addHP.size()) n = 0;
  AddNotitficationAward(n);
}
