#pragma once
// A room of case 9.
#include "game/missions/common/opening_list_panel.h"

class M9PanelBase : public OpeningListPanel {
  ZK_COMPONENT(M9PanelBase, OpeningListPanel)
};
