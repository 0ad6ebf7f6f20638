/*
 * Runs the two splash windows as chains of fades, each ending by opening the next window: the text
 * splash opens the logo, and the logo opens the title. Start begins each chain, and the later
 * steps run from completion callbacks, which test their references because the window may be gone
 * by then. A missing picture or text skips the animation and goes straight to the next window.
 */
#include "game/shell/logo_transition.h"

#include "core/timing/delay_call_action.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/text.h"
#include "engine/ui_tweens.h"
#include "game/shell/game_manager.h"
#include "game/shell/shiny_effect.h"
#include "game/shell/window_manager.h"

ZK_REGISTER_COMPONENT(LogoTransition);
ZK_REGISTER_COMPONENT(CnTxtTransition);

void LogoTransition::Bind(engine::TypeBuilder<LogoTransition>& b) {
  b.Field("m_shiny", &LogoTransition::m_shiny).Field("m_TapTapImg", &LogoTransition::m_TapTapImg);
}

void CnTxtTransition::Bind(engine::TypeBuilder<CnTxtTransition>& b) {
  b.Field("m_Text", &CnTxtTransition::m_Text);
}

void LogoTransition::Start() {
  if (engine::GameObject* child = gameObject()->FindChild("Image"))
    m_LogoImage = child->GetComponent<engine::Image>();
  GameManager* gm = GameManager::Instance();
  if (gm && gm->m_GameChannel == GameChannel::TapTap_Free && m_TapTapImg)
    m_TapTapImg->SetActive(false);
  auto openTitle = [] { WindowManager::Instance()->OpenWindow(WindowName::Window_Start); };
  if (!m_LogoImage) return openTitle();
  engine::Ref<LogoTransition> self(this);
  // Fades in to alpha 1 over 2 seconds; the optional shine follows, then a fade to 0 over 1
  // second, and the title opens last.
  engine::DOFade(m_LogoImage.get(), 1, 2)->OnComplete([self, openTitle] {
    if (!self) return;
    auto fadeOut = [self, openTitle] {
      // The image is tested again because the shine takes time; if it is gone, the title opens
      // without the fade.
      if (!self || !self->m_LogoImage) return openTitle();
      engine::DOFade(self->m_LogoImage.get(), 0, 1)->OnComplete(openTitle);
    };
    if (self->m_shiny)
      self->m_shiny->Play(fadeOut);
    else
      fadeOut();
  });
}

void CnTxtTransition::Start() {
  auto openLogo = [] { WindowManager::Instance()->OpenWindow(WindowName::LogoTransition); };
  if (!m_Text) return openLogo();
  engine::Ref<engine::Text> text = m_Text;
  engine::DOFade(m_Text.get(), 1, 2)->OnComplete([text, openLogo] {
    // The text stays fully visible for a delay of 1 before it fades, and may be destroyed
    // meanwhile, hence the test inside.
    if (DelayCallAction* d = DelayCallAction::Instance())
      d->DelayStart(1.0f, [text, openLogo] {
        if (!text) return openLogo();
        engine::DOFade(text.get(), 0, 1)->OnComplete(openLogo);
      });
  });
}
