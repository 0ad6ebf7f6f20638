#pragma once
// The fifth floor's infirmary, where the night nurse keeps the keys.
#include "game/missions/mission3/m3_panle_base.h"

class M3Infirmary : public M3PanleBase {
  ZK_COMPONENT(M3Infirmary, M3PanleBase)
 public:
  void Open() override;
};
