#pragma once
// The alley behind the music hall (object "AlleyPanel"), where the second
// half of case 4 begins.
#include "game/missions/mission4/m4_panle_base.h"

class M4AlleyPanel : public M4PanleBase {
  ZK_COMPONENT(M4AlleyPanel, M4PanleBase)
 public:
  void Open() override;
};
