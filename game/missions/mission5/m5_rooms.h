#pragma once
// Rooms of case 5 that do only what every room of the case does: the
// morgue, where the director's body lies, and the panel that holds the
// case's opening animation.
#include "game/missions/mission5/m5_panel_base.h"

class M5Role1DiePanel : public M5PanelBase {
  ZK_COMPONENT(M5Role1DiePanel, M5PanelBase)
};

class M5StartAnimPanel : public M5PanelBase {
  ZK_COMPONENT(M5StartAnimPanel, M5PanelBase)
};
