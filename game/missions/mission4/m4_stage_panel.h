#pragma once
// The comic stage show that opens case 4 (object "StagePanel"). Its last
// button ends the opening: the street comes next, with the HUD.
#include "game/missions/mission4/m4_panle_base.h"

class M4StagePanel : public M4PanleBase {
  ZK_COMPONENT(M4StagePanel, M4PanleBase)
 public:
  static void Bind(engine::TypeBuilder<M4StagePanel>& b);

  void Btn_CloseSelfe();
};
