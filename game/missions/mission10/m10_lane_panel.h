#pragma once
// The hidden compartment behind the basement's steel door, with the ladder
// up to the office: an interstitial point when it is entered.
#include "game/missions/mission10/m10_panel_base.h"

class M10LanePanel : public M10PanelBase {
  ZK_COMPONENT(M10LanePanel, M10PanelBase)
 public:
  void Open() override;
};
