#pragma once
// A room of case 5. Its chain's end cannot be changed by a room; every
// opening of the guard room asks for its interstitial.
#include "game/missions/common/opening_list_panel.h"

class M5PanelBase : public OpeningListPanel {
  ZK_COMPONENT(M5PanelBase, OpeningListPanel)
 public:
  void ChatEnd() final;
  void OpenAddition() override;
};
