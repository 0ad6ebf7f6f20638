/*
 * Opens the rating window through the window manager and passes its link button on to the OpenLink
 * hook; the button does nothing when no hook is set.
 */
#include "game/shell/window_link.h"

#include "engine/layout_fields.h"
#include "game/shell/investigation_hooks.h"
#include "game/shell/window_manager.h"

ZK_REGISTER_COMPONENT(Window_Link);

void Window_Link::Bind(engine::TypeBuilder<Window_Link>& b) {
  b.Handler("Btn_Link", &Window_Link::Btn_Link)
      .Handler("Btn_TapTap", &Window_Link::Btn_TapTap)
      .Handler("Btn_Weibo", &Window_Link::Btn_Weibo);
}

Window_Link* Window_Link::OpenWindow() {
  return WindowManager::Instance()->OpenWindow<Window_Link>(WindowName::Window_Link);
}

void Window_Link::Btn_Link() {
  if (Investigation().OpenLink) Investigation().OpenLink();
}
