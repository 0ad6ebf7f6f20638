#pragma once
// The rooms of case 8 that only play their opening words and switch to
// their after-state: the big tree, the cave, the forest camp, the
// motorbike's box and the opening animation's panel.
#include "game/missions/mission8/m8_panel_base.h"

class M8BigTreePanel : public M8PanelBase {
  ZK_COMPONENT(M8BigTreePanel, M8PanelBase)
};

class M8CavePanel : public M8PanelBase {
  ZK_COMPONENT(M8CavePanel, M8PanelBase)
};

class M8ForestPanel : public M8PanelBase {
  ZK_COMPONENT(M8ForestPanel, M8PanelBase)
};

class M8MotorbikeBoxPanel : public M8PanelBase {
  ZK_COMPONENT(M8MotorbikeBoxPanel, M8PanelBase)
};

class M8StartAnimPanel : public M8PanelBase {
  ZK_COMPONENT(M8StartAnimPanel, M8PanelBase)
};
