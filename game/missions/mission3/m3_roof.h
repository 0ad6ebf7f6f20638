#pragma once
// The hospital roof in the rain, with its own second music track.
#include "game/missions/mission3/m3_panle_base.h"

class M3Roof : public M3PanleBase {
  ZK_COMPONENT(M3Roof, M3PanleBase)
 public:
  void Open() override;
  using M3PanleBase::Btn_Close;
  void Btn_Close() override;
};
