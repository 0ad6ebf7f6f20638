#pragma once
// The hospital's fifth-floor corridor (object "过道"): its stair door stays
// locked until the night nurse has handed over her keys; once the roof key
// is read, the way to the roof is open.
#include "engine/object.h"
#include "game/missions/mission3/m3_panle_base.h"

class M3Corridor : public M3PanleBase {
  ZK_COMPONENT(M3Corridor, M3PanleBase)
 public:
  static void Bind(engine::TypeBuilder<M3Corridor>& b);

  engine::Ref<engine::GameObject> m_Rain;

  void Open() override;
  // The stair door back down to the courtyard.
  void Btn_Back();
};
