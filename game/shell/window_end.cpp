/*
 * Places the closing pages at the position a type asks for, at once or through a timed scroll.
 * OpenWindow alone does not position them; OpenTyep does that afterwards. The scroll is a chain in
 * which each delay or tween starts the next from its callback, and its last step reveals the close
 * button. Closing destroys the window, which the pending callbacks allow for.
 */
#include "game/shell/window_end.h"

#include "core/timing/delay_call_action.h"
#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/ui_tweens.h"
#include "game/shell/investigation_hooks.h"
#include "game/shell/window_manager.h"

ZK_REGISTER_COMPONENT(Window_End);

void Window_End::Bind(engine::TypeBuilder<Window_End>& b) {
  b.Field("m_Obj1", &Window_End::m_Obj1)
      .Field("m_Obj2", &Window_End::m_Obj2)
      .Field("m_Obj3", &Window_End::m_Obj3)
      .Field("m_Content", &Window_End::m_Content)
      .Field("m_CloseBtn", &Window_End::m_CloseBtn)
      .Handler("OpenTyep", &Window_End::OpenTyep)
      .Handler("Btn_Close", &Window_End::Btn_Close)
      .Handler("Btn_Link", &Window_End::Btn_Link)
      .Handler("Btn_Taptap", &Window_End::Btn_Taptap)
      .Handler("Btn_Weibo", &Window_End::Btn_Weibo);
}

Window_End* Window_End::OpenWindow() {
  return WindowManager::Instance()->OpenWindow<Window_End>(WindowName::Window_End);
}

void Window_End::ShowClose() {
  if (m_CloseBtn) m_CloseBtn->SetActive(true);
}

void Window_End::OpenTyep(int type) {
  for (auto* page : {&m_Obj1, &m_Obj2, &m_Obj3})
    if (*page) (*page)->SetActive(true);
  if (!m_Content) return;
  if (type == 1) {
    m_Content->set_anchoredPosition({0, kPageHeight});
    ShowClose();
  } else if (type == 0) {
    m_Content->set_anchoredPosition({0, 0});
    DelayCallAction* delays = DelayCallAction::Instance();
    if (!delays) return;
    // The callbacks hold a Ref instead of a bare this, since the window can be destroyed while the
    // scroll is still running; each one tests it before touching a member.
    engine::Ref<Window_End> self(this);
    // 3 s still, 10 s to the second page, 2 s still, 10 s to the third.
    delays->DelayStart(3, [self] {
      if (!self || !self->m_Content) return;
      engine::DOAnchorPosY(self->m_Content.get(), kPageHeight, 10)
          ->SetEase(engine::Ease::Linear)
          ->OnComplete([self] {
            if (!self) return;
            if (DelayCallAction* later = DelayCallAction::Instance())
              later->DelayStart(2, [self] {
                if (!self || !self->m_Content) return;
                engine::DOAnchorPosY(self->m_Content.get(), 2 * kPageHeight, 10)
                    ->SetEase(engine::Ease::Linear)
                    ->OnComplete([self] {
                      if (self) self->ShowClose();
                    });
              });
          });
    });
  } else {
    // Two page heights, 2 * 640 = 1280 units, bring up the third page. Values such as 2 or -1 land
    // here too.
    m_Content->set_anchoredPosition({0, 2 * kPageHeight});
    ShowClose();
  }
}

void Window_End::Btn_Close() {
  WindowManager::Instance()->DestroyWindow(WindowName::Window_End);
}

void Window_End::Btn_Link() {
  if (Investigation().OpenLink) Investigation().OpenLink();
}
