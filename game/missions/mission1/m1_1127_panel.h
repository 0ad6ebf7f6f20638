#pragma once
// The close-up of clue 1127: leaving it once the clue is held has the
// detective say what it means.
#include "game/shell/panel_base.h"

class M1_1127Panel : public PanelBase {
  ZK_COMPONENT(M1_1127Panel, PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M1_1127Panel>& b);
  void Btn_Back();
};
