#pragma once
// The victim's sleeping room at the back of his tent, reached once his body
// has been carried out of the doorway.
#include "game/missions/mission7/m7_panel_base.h"

class M7BedRoomPanel : public M7PanelBase {
  ZK_COMPONENT(M7BedRoomPanel, M7PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M7BedRoomPanel>& b);

  void Btn_CloseClick();
};
