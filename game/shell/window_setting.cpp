/*
 * Shows the settings and acts on their buttons. Open brings the texts and the visible entries in
 * line with the saved state each time, while RefreshLanguage rewrites the titles only after a
 * language change. Buttons that lead to another window open it first and then close this one; the
 * language and sound buttons change the state in place.
 */
#include "game/shell/window_setting.h"

#include "core/build_setting.h"
#include "core/events/notification_center.h"
#include "core/sdk_tools_channel.h"
#include "core/sdk_tools_time.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/rect_mask_2d.h"
#include "engine/rect_transform.h"
#include "engine/text.h"
#include "game/shell/init_panel.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"
#include "game/shell/widgets/extension.h"
#include "game/shell/window_link.h"
#include "game/shell/window_manager.h"
#include "game/shell/window_more_game.h"
#include "game/shell/window_notification.h"
#include "game/shell/window_store.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"
#include "game/state/setting_keys.h"

ZK_REGISTER_COMPONENT(Window_Setting);

void Window_Setting::Bind(engine::TypeBuilder<Window_Setting>& b) {
  b.Field("m_TitleText", &Window_Setting::m_TitleText)
      .Field("m_LanguageTitleText", &Window_Setting::m_LanguageTitleText)
      .Field("m_LanguageText", &Window_Setting::m_LanguageText)
      .Field("m_SoundTitleText", &Window_Setting::m_SoundTitleText)
      .Field("m_SoundText", &Window_Setting::m_SoundText)
      .Field("m_MaskTrans", &Window_Setting::m_MaskTrans)
      .Field("m_LanguageBgTrans", &Window_Setting::m_LanguageBgTrans)
      .Field("m_MoreGameGo", &Window_Setting::m_MoreGameGo)
      .Field("m_LinkGo", &Window_Setting::m_LinkGo)
      .Field("m_NotfGo", &Window_Setting::m_NotfGo)
      .Field("m_LanguageObj", &Window_Setting::m_LanguageObj)
      .Field("m_MailObj", &Window_Setting::m_MailObj)
      .Field("m_PrivateObj", &Window_Setting::m_PrivateObj)
      .Field("m_NotAword", &Window_Setting::m_NotAword)
      .Handler("Btn_LanguageClick", &Window_Setting::Btn_LanguageClick)
      .Handler("Btn_SoundClick", &Window_Setting::Btn_SoundClick)
      .Handler("Btn_Like", &Window_Setting::Btn_Like)
      .Handler("Btn_MoreGame", &Window_Setting::Btn_MoreGame)
      .Handler("Btn_Store", &Window_Setting::Btn_Store)
      .Handler("Btn_Home", &Window_Setting::Btn_Home)
      .Handler("Btn_OpenNotification", &Window_Setting::Btn_OpenNotification)
      .Handler("Btn_Privacy", &Window_Setting::Btn_Privacy)
      .Handler("Btn_Terms", &Window_Setting::Btn_Terms)
      .Handler("Btn_OpenDebug", &Window_Setting::Btn_OpenDebug);
}

Window_Setting* Window_Setting::OpenWindow() {
  return WindowManager::Instance()->OpenWindow<Window_Setting>(WindowName::Window_Setting);
}

namespace {
// Entries may be absent from a layout; an empty Ref is skipped.
void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
}  // namespace

void Window_Setting::Init(WindowName Name) {
  WindowBase::Init(Name);
  if (m_MaskTrans)
    if (UIRoot* root = UIRoot::Instance()) m_MaskTrans->set_sizeDelta(root->m_FullScreenSize);
}

void Window_Setting::Open() {
  WindowBase::Open();
  RefreshLanguage();
  Extension::SetText(m_SoundText.get(), GameDataManager::IsOpenSound() ? 218 : 219);
  // This only ever switches the entry on. When either condition fails, the object keeps the state
  // it had.
  if (GameDataManager::ServerBackInfo && GameDataManager::IsShowAd) Show(m_MoreGameGo, true);
  if (GameDataManager::GetSetttingData(SettingKeys::NotitficaionAward, false)) {
    // After the reward was paid the entry is still useful while notifications are off, so it
    // returns without its badge.
    Show(m_NotfGo, !Z_SDK::Tools::IsNotificationOpen());
    Show(m_NotAword, false);
  } else {
    Show(m_NotfGo, true);
    Show(m_NotAword, true);
  }
  // Has to come after the blocks above, since it hides entries they may just have shown.
  if (Z_SDK::Tools::IsHardCore()) {
    for (auto* o : {&m_NotfGo, &m_NotAword, &m_MoreGameGo, &m_LinkGo, &m_LanguageObj})
      Show(*o, false);
    Show(m_MailObj, true);
    Show(m_PrivateObj, true);
  }
}

void Window_Setting::RefreshLanguage() {
  // m_NowLanguage starts at 0, so the first Open fills the titles for any language other than 0;
  // reopening in the same language costs nothing.
  if (m_NowLanguage == GameDataManager::Language()) return;
  Extension::SetText(m_TitleText.get(), 101);
  Extension::SetText(m_LanguageTitleText.get(), 119);
  Extension::SetText(m_SoundTitleText.get(), 120);
  Extension::SetText(m_LanguageText.get(), 100);
  if (m_LanguageBgTrans && m_LanguageText) {
    // The current size is read first so that only the width changes and the height stays.
    engine::Vector2 size = m_LanguageBgTrans->sizeDelta();
    // Measured after the new text was set. A preferred width of 120 gives a background 170 wide.
    size.x = m_LanguageText->preferredWidth() + 50;
    m_LanguageBgTrans->set_sizeDelta(size);
  }
  m_NowLanguage = GameDataManager::Language();
}

// The cycle runs 1, 2, 6 and back to 1. A value outside it is returned unchanged, so with language
// 3 the button would stay at 3.
int Window_Setting::NextLanguage(int language) {
  switch (language) {
    case 1:
      return 2;
    case 2:
      return 6;
    case 6:
      return 1;
    default:
      return language;
  }
}

void Window_Setting::Btn_LanguageClick() {
  SoundManager::Instance()->PlayEffect(SoundName::button);
  // The new language is stored first, because the language manager, the observers and
  // RefreshLanguage below all come after it and must meet the new value. RefreshLanguage would
  // return early if the stored language were still the old one.
  GameDataManager::set_Language(NextLanguage(GameDataManager::Language()));
  LanguageManager::Instance().GetLanguageInfo();
  NotificationCenter::Instance().DoNotificationCenter(NotificationName::RefreshLanguage);
  RefreshLanguage();
}

void Window_Setting::Btn_SoundClick() {
  // Flag, music and label change together; 218 is the label for on and 219 for off, the same pair
  // that Open uses.
  if (GameDataManager::IsOpenSound()) {
    GameDataManager::set_IsOpenSound(false);
    SoundManager::Instance()->PauseBGM();
    Extension::SetText(m_SoundText.get(), 219);
  } else {
    GameDataManager::set_IsOpenSound(true);
    SoundManager::Instance()->PlayBGM();
    Extension::SetText(m_SoundText.get(), 218);
  }
  // Heard only when the sound is now on.
  SoundManager::Instance()->PlayEffect(SoundName::button);
}

void Window_Setting::Btn_Like() {
  SoundManager::Instance()->PlayEffect(SoundName::button);
  Window_Link::OpenWindow();
  Close();
}

void Window_Setting::Btn_MoreGame() {
  SoundManager::Instance()->PlayEffect(SoundName::button);
  Window_MoreGame::OpenWindow();
  Close();
}

void Window_Setting::Btn_Store() {
  SoundManager::Instance()->PlayEffect(SoundName::button);
  // If the store does not open, no page is chosen, yet the settings still close.
  if (Window_Store* store = Window_Store::OpenWindow()) store->OpenType(0);
  Close();
}

void Window_Setting::Btn_Home() {
  // Cleared before the case data is set up again, so the return home does not count as a case-back
  // game.
  GameDataManager::Instance().isCaseBackGame = false;
  GameDataManager::InitMissinData(GameDataManager::LastMission());
  if (InitPanel* panel = InitPanel::Instance()) {
    // The screen changes are handed to the panel as a callback. The lambda captures nothing and
    // looks up its singletons when it runs, so it does not depend on this window, which is closed
    // right after the call.
    panel->ShowPanel(
        [] {
          UIRoot* root = UIRoot::Instance();
          if (root) {
            // Both clip masks go off and the mask image is hidden; StartGame in the start window
            // sets the two masks again for a case.
            root->SetUIClipMaskEnabled(false);
            if (root->m_GameClipMask) root->m_GameClipMask->set_enabled(false);
            if (root->m_AllMaskImage) root->m_AllMaskImage->gameObject()->SetActive(false);
          }
          WindowManager* windows = WindowManager::Instance();
          // The start window exists only if the player came through it and it was not destroyed
          // yet, hence the check.
          if (windows->FindWindow(WindowName::Window_Start))
            windows->DestroyWindow(WindowName::Window_Start);
        },
        "");
  }
  // Closes even when there is no InitPanel and therefore no change of screen.
  Close();
}

void Window_Setting::Btn_OpenNotification() {
  Window_Notification::OpenWindow();
  Close();
}

void Window_Setting::Btn_Privacy() {
  // The address comes from the build settings, and the window stays open behind the page.
  engine::Application::OpenURL(Zelkor::Core::BuildSetting::PrivacyUrl());
}

void Window_Setting::Btn_Terms() {
  engine::Application::OpenURL(Zelkor::Core::BuildSetting::TermsUrl());
}
