#pragma once
// The crypt under the altar; going down asks for the case's interstitial of
// that point.
#include "game/missions/mission7/m7_panel_base.h"

class M7BasementPanel : public M7PanelBase {
  ZK_COMPONENT(M7BasementPanel, M7PanelBase)
 public:
  void Open() override;
};
