/*
 * Runs the M4PanleBase opening, delayed paragraph included, then calls ShowTipRedIcon.
 */
#include "game/missions/mission4/m4_alley_panel.h"

ZK_REGISTER_COMPONENT(M4AlleyPanel);

void M4AlleyPanel::Open() {
  M4PanleBase::Open();
  ShowTipRedIcon();
}
