/*
 * Runs the chapter unlock windows from one shared class, with a macro producing a small subclass
 * per mission whose Art() supplies the mission and its sprite names. Start sets the pictures for
 * the current language, Open writes the ticket price, and Btn_Unlock takes the payment, records
 * the unlock and runs OnOpenAction. The price shown and the price charged come from the same
 * lookup. An opener that wants something to happen after the unlock has to set OnOpenAction on the
 * window.
 */
#include "game/shell/window_unlock_tip.h"

#include <string>

#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "game/shell/game_manager.h"
#include "game/shell/sprite_helpers.h"
#include "game/shell/widgets/extension.h"
#include "game/shell/window_cw.h"
#include "game/shell/window_manager.h"
#include "game/state/game_data_manager.h"
#include "game/state/language_manager.h"

ZK_REGISTER_COMPONENT(Window_UnlockTipBase);
ZK_REGISTER_COMPONENT(Window_MUnlockTip);

void Window_UnlockTipBase::Bind(engine::TypeBuilder<Window_UnlockTipBase>& b) {
  b.Field("m_TicketText", &Window_UnlockTipBase::m_TicketText);
}

int Window_UnlockTipBase::GetUnlockTicketNum(int missionName) {
  auto config = GameDataManager::Instance().TicketConfig();
  auto row =
      config ? config->GetTicketNumByMissionName(static_cast<MissionName>(missionName)) : nullptr;
  // A missing config and a missing row both arrive here as null.
  if (!row) return 3;
  GameManager* gm = GameManager::Instance();
  // Without a GameManager the channel counts as None, which selects the paid column.
  GameChannel channel = gm ? gm->m_GameChannel : GameChannel::None;
  bool free = channel == GameChannel::TapTap_Free || channel == GameChannel::IOS_Free;
  return free ? row->TicketNum_Free : row->TicketNum_IAP;
}

void Window_MUnlockTip::Bind(engine::TypeBuilder<Window_MUnlockTip>& b) {
  b.Field("m_TitleImage", &Window_MUnlockTip::m_TitleImage)
      .Field("m_TitleImage2", &Window_MUnlockTip::m_TitleImage2)
      .Field("m_BtnText", &Window_MUnlockTip::m_BtnText)
      .Handler("Btn_Unlock", &Window_MUnlockTip::Btn_Unlock);
}

// Only codes 1 and 6 have names of their own; any other language, 2 for instance, gets the English
// one.
const char* Window_MUnlockTip::ForLanguage(const char* cn, const char* jp, const char* en) {
  int language = LanguageManager::Instance().GetNowLanguage();
  if (language == 1) return cn;
  if (language == 6) return jp;
  return en;
}

void Window_MUnlockTip::Start() {
  const UnlockTipArt& art = Art();
  SetImageSprite("commtex", m_TitleImage.get(), ForLanguage(art.titleCN, art.titleJP, art.titleEN));
  // The Chinese name stands for all three, so a mission must give either three text names or none.
  // With only that one set, another language would pass a null name on.
  if (art.textCN)
    SetImageSprite("commtex", m_TitleImage2.get(), ForLanguage(art.textCN, art.textJP, art.textEN));
  Extension::SetText(m_BtnText.get(), "129");
}

void Window_MUnlockTip::Open() {
  WindowBase::Open();
  if (m_TicketText)
    m_TicketText->set_text(std::to_string(GetUnlockTicketNum(static_cast<int>(Art().mission))));
}

void Window_MUnlockTip::Btn_Unlock() {
  MissionName mission = Art().mission;
  // A mission already open is never paid for again (a second tap).
  if (!GameDataManager::IsMissionUnLock(mission)) {
    int price = GetUnlockTicketNum(static_cast<int>(mission));
    // Exactly enough is enough: 3 tickets at a price of 3 go through and leave 0. With 2 the
    // message box opens and the return skips OnOpenAction.
    if (GameDataManager::Tickets() < price) {
      if (Window_CW* box = Window_CW::OpenWindow()) box->ShowTicketsNotEnough();
      return;
    }
    GameDataManager::SaveSetting(MissionNameText(mission) + "Unlock", "1");
    GameDataManager::set_Tickets(GameDataManager::Tickets() - price);
  }
  // Reached after a payment and also when the mission was already open, so a repeated tap runs the
  // action again without charging.
  if (OnOpenAction) {
    Action action = OnOpenAction;  // the action may destroy this window
    action();
  }
}

// Pastes N into the class, the WindowName and the MissionName, so another mission needs matching
// entries in both enums and a class declared in the header. Art() builds its record once per class
// and returns a reference that stays valid. CloseWindow destroys the window instead of just hiding
// it.
#define ZK_UNLOCK_WINDOW_DEF(N, ...)                                                           \
  ZK_REGISTER_COMPONENT(Window_M##N##UnlockTip);                                               \
  Window_M##N##UnlockTip* Window_M##N##UnlockTip::OpenWindow() {                               \
    return WindowManager::Instance()->OpenWindow<Window_M##N##UnlockTip>(                      \
        WindowName::Window_M##N##UnlockTip);                                                   \
  }                                                                                            \
  void Window_M##N##UnlockTip::CloseWindow() {                                                 \
    WindowManager::Instance()->DestroyWindow(WindowName::Window_M##N##UnlockTip);              \
  }                                                                                            \
  const UnlockTipArt& Window_M##N##UnlockTip::Art() const {                                    \
    static const UnlockTipArt art{MissionName::Mission##N, WindowName::Window_M##N##UnlockTip, \
                                  __VA_ARGS__};                                                \
    return art;                                                                                \
  }

// The names follow the field order of UnlockTipArt: the title in CN, JP, EN, then the text in the
// same order. Swapping two would still compile and show the wrong language.
ZK_UNLOCK_WINDOW_DEF(4, "Unlock4CNTitle", "Unlock4JPTitle", "Unlock4ENTitle", "Unlock4CNText",
                     "Unlock4JPText", "Unlock4ENText")
ZK_UNLOCK_WINDOW_DEF(5, "Unlock5CNLogo", "Unlock5JPLogo", "Unlock5ENLogo", "Unlock5CNText",
                     "Unlock5JPText", "Unlock5ENText")
ZK_UNLOCK_WINDOW_DEF(6, "M6_UlkCN", "M6_UlkJP", "M6_UlkEN", nullptr, nullptr, nullptr)
ZK_UNLOCK_WINDOW_DEF(7, "M7_unlockLogoCN", "M7_unlockLogoJP", "M7_unlockLogoEN", "M7_unlockTextCN",
                     "M7_unlockTextJP", "M7_unlockTextEN")
ZK_UNLOCK_WINDOW_DEF(8, "M8_unlockLogoCN", "M8_unlockLogoJP", "M8_unlockLogoEN", "M8_unlockTexCN",
                     "M8_unlockTexJP", "M8_unlockTexEN")
ZK_UNLOCK_WINDOW_DEF(9, "M9_unlockLogoCN", "M9_unlockLogoJP", "M9_unlockLogoEN", "M9_unlockTexCN",
                     "M9_unlockTexJP", "M9_unlockTexEN")
ZK_UNLOCK_WINDOW_DEF(10, "M10_unlockLogoCN", "M10_unlockLogoJP", "M10_unlockLogoEN",
                     "M10_unlocktextCN", "M10_unlocktextJP", "M10_unlocktextEN")
