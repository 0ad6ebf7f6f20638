/*
 * Stretches its background to the full screen on Init and opens a fixed web address when the
 * button is tapped.
 */
#include "game/shell/window_pause.h"

#include "engine/application.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_root.h"

ZK_REGISTER_COMPONENT(Window_Pause);

void Window_Pause::Bind(engine::TypeBuilder<Window_Pause>& b) {
  b.Field("m_BgTrans", &Window_Pause::m_BgTrans).Handler("Btn_AdClick", &Window_Pause::Btn_AdClick);
}

void Window_Pause::Init(WindowName Name) {
  WindowBase::Init(Name);
  // When the background or the UI root is missing, the size from the layout stays.
  if (m_BgTrans)
    if (UIRoot* root = UIRoot::Instance()) m_BgTrans->set_sizeDelta(root->m_FullScreenSize);
}

void Window_Pause::Btn_AdClick() {
  SoundManager::Instance()->PlayEffect(SoundName::button);
  engine::Application::OpenURL(kOtherGameUrl);
}
