#pragma once
// A room of case 4: as case 3's rooms, but its opening paragraph waits a
// moment after the room has opened.
#include "game/missions/mission3/m3_panle_base.h"

class M4PanleBase : public M3PanleBase {
  ZK_COMPONENT(M4PanleBase, M3PanleBase)
 public:
  static void Bind(engine::TypeBuilder<M4PanleBase>&) {}

  void Open() override;

  static constexpr float kOpenChatDelay = 0.8f;
};
