/*
 * Leaves the chain's end to OpeningListPanel and knows the guard room by its m_OperationName.
 */
#include "game/missions/mission5/m5_panel_base.h"

#include "game/missions/common/case_beats.h"

ZK_REGISTER_COMPONENT(M5PanelBase);

void M5PanelBase::ChatEnd() {
  OpeningListPanel::ChatEnd();
}

void M5PanelBase::OpenAddition() {
  if (m_OperationName == "M5GuardRoomPanel") case_beats::AdPoint("M5进入监控室", 2);
}
