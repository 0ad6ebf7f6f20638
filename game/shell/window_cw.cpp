#include "game/shell/window_cw.h"

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "game/shell/sound_manager.h"
#include "game/shell/window_manager.h"
#include "game/state/language_manager.h"

ZK_REGISTER_COMPONENT(Window_CW);

void Window_CW::Bind(engine::TypeBuilder<Window_CW>& b) {
  b.Field("m_TitleText", &Window_CW::m_TitleText)
      .Field("m_ContentText", &Window_CW::m_ContentText)
      .Field("m_OkText", &Window_CW::m_OkText)
      .Field("m_Mask", &Window_CW::m_Mask)
      .Field("m_CloseBtn", &Window_CW::m_CloseBtn)
      .Handler("Btn_Ok", &Window_CW::Btn_Ok);
}

void Window_CW::Open() {
  WindowBase::Open();
  // Every opening starts from the box's plain look.
  if (m_Mask) m_Mask->raycastTarget = true;
  if (m_CloseBtn) m_CloseBtn->SetActive(true);
}

Window_CW* Window_CW::ShowNetworkBox(const char* content, Action callback) {
  auto* w = WindowManager::Instance()->OpenWindow<Window_CW>(WindowName::Window_CW);
  if (!w) return nullptr;
  if (w->m_Mask) w->m_Mask->raycastTarget = false;
  if (w->m_CloseBtn) w->m_CloseBtn->SetActive(false);
  if (w->m_TitleText) w->m_TitleText->set_text(LanguageManager::GetText("126"));
  if (w->m_ContentText) w->m_ContentText->set_text(LanguageManager::GetText(content));
  if (w->m_OkText) w->m_OkText->set_text(LanguageManager::GetText("210"));
  w->m_OkCall = std::move(callback);
  return w;
}

Window_CW* Window_CW::ShowNoNetWork(Action callback) {
  return ShowNetworkBox("SYS1096", std::move(callback));
}

Window_CW* Window_CW::ShowConntSeverError(Action callback) {
  return ShowNetworkBox("SYS1097", std::move(callback));
}

void Window_CW::Btn_Ok() {
  SoundManager::Instance()->PlayEffect("button");
  Action call = std::move(m_OkCall);
  m_OkCall = nullptr;
  Close();
  if (call) call();
}
