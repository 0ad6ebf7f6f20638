#pragma once
// The Gu house's kitchen, too clean for the night it had; entering it with
// the lamp in hand is an interstitial point.
#include "game/missions/mission6/m6_panel_base.h"

class M6KitchenPanel : public M6PanelBase {
  ZK_COMPONENT(M6KitchenPanel, M6PanelBase)
 public:
  void Open() override;
};
