#pragma once
// A room of case 8.
#include "game/missions/common/opening_list_panel.h"

class M8PanelBase : public OpeningListPanel {
  ZK_COMPONENT(M8PanelBase, OpeningListPanel)
};
