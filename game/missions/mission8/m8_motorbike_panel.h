#pragma once
// The motorbike by the shore. The first time its opening words are over the
// player is sent back onto the ice, where the bike's runner marks lead.
#include "game/missions/mission8/m8_panel_base.h"

class M8MotorbikePanel : public M8PanelBase {
  ZK_COMPONENT(M8MotorbikePanel, M8PanelBase)
 public:
  void ChatEnd() override;
};
