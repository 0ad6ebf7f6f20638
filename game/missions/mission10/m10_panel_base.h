#pragma once
// A room of case 10.
#include "game/missions/common/opening_list_panel.h"

class M10PanelBase : public OpeningListPanel {
  ZK_COMPONENT(M10PanelBase, OpeningListPanel)
};
