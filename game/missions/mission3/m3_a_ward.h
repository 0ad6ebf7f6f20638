#pragma once
// Ward A, next to the super ward: locked until the night nurse has handed
// over the keys of the floor.
#include "game/missions/mission3/m3_panle_base.h"

class M3_A_Ward : public M3PanleBase {
  ZK_COMPONENT(M3_A_Ward, M3PanleBase)
 public:
  void Open() override;
  // Its door, from the corridor and from the super ward.
  using M3PanleBase::Btn_Open;
  void Btn_Open() override;
};
