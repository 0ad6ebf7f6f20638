#pragma once
// A room of case 7. Every opening tries the paragraph that clues 1718 and
// 1719 lead to, until it was heard.
#include "game/missions/common/opening_list_panel.h"

class M7PanelBase : public OpeningListPanel {
  ZK_COMPONENT(M7PanelBase, OpeningListPanel)
 public:
  void OpenAddition() override;
};
