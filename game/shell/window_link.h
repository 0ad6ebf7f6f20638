#pragma once
// The rating link, window 17: its button opens the game's page in the
// channel's store.
#include "game/shell/window_base.h"

class Window_Link : public WindowBase {
  ZK_COMPONENT(Window_Link, WindowBase)
 public:
  static void Bind(engine::TypeBuilder<Window_Link>& b);
  static Window_Link* OpenWindow();

  void Btn_Link();
  void Btn_TapTap() {}
  void Btn_Weibo() {}
};
