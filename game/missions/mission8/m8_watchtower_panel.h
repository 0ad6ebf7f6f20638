#pragma once
// The ranger's watchtower above the lake; climbing it is one of the case's
// named interstitial points.
#include "game/missions/mission8/m8_panel_base.h"

class M8WatchtowerPanel : public M8PanelBase {
  ZK_COMPONENT(M8WatchtowerPanel, M8PanelBase)
 public:
  void Open() override;
};
