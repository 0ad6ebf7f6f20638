#pragma once
// The rooms of case 6 that do no more than the case's base: the car's trunk
// and the panel of the opening animation.
#include "game/missions/mission6/m6_panel_base.h"

class M6CarTrunkPanel : public M6PanelBase {
  ZK_COMPONENT(M6CarTrunkPanel, M6PanelBase)
};

class M6StartAnimPanel : public M6PanelBase {
  ZK_COMPONENT(M6StartAnimPanel, M6PanelBase)
};
