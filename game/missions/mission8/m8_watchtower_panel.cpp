/*
 * Reports an ad point on each Open, after the base opening.
 */
#include "game/missions/mission8/m8_watchtower_panel.h"

#include "game/missions/common/case_beats.h"

ZK_REGISTER_COMPONENT(M8WatchtowerPanel);

void M8WatchtowerPanel::Open() {
  M8PanelBase::Open();
  case_beats::AdPoint("M8瞭望塔", 2);
}
