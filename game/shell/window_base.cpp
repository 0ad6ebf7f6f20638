#include "game/shell/window_base.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/shell/sound_manager.h"

ZK_REGISTER_COMPONENT(WindowBase);

void WindowBase::Bind(engine::TypeBuilder<WindowBase>& b) {
  b.Field("m_Depth", &WindowBase::m_Depth);
  b.Handler("Btn_CloseWindow", &WindowBase::Btn_CloseWindow);
}

void WindowBase::Init(WindowName Name) {
  m_WindowName_ = Name;
}

void WindowBase::Open() {
  if (!gameObject()->activeInHierarchy()) gameObject()->SetActive(true);
  gameObject()->SetAsLastSibling();
  IsOpen = true;
}

void WindowBase::Close() {
  IsOpen = false;
  if (gameObject()->activeInHierarchy()) gameObject()->SetActive(false);
}

void WindowBase::Btn_CloseWindow() {
  SoundManager::Instance()->PlayEffect("button");
  Close();
}
