#pragma once
// The rooms of case 10 that only tell their opening and show what they hold:
// the basement under the lounge and the lounge itself.
#include "game/missions/mission10/m10_panel_base.h"

class M10BasementPanel : public M10PanelBase {
  ZK_COMPONENT(M10BasementPanel, M10PanelBase)
};

class M10SitRoomPanel : public M10PanelBase {
  ZK_COMPONENT(M10SitRoomPanel, M10PanelBase)
};
