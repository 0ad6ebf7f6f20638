#pragma once
// The panel at the end of a case: back to the hub through the loading
// screen, or a rewarded video with the reward step kept from before.
#include "game/shell/panel_base.h"

class EndPanel : public PanelBase {
  ZK_COMPONENT(EndPanel, PanelBase)
 public:
  static void Bind(engine::TypeBuilder<EndPanel>& b);

  void Btn_BackClick();
  void Btn_LockVideo();
};
