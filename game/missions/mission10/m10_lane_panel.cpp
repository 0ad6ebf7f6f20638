/*
 * Reports the ad point on each opening, after the base's own.
 */
#include "game/missions/mission10/m10_lane_panel.h"

#include "game/missions/common/case_beats.h"

ZK_REGISTER_COMPONENT(M10LanePanel);

void M10LanePanel::Open() {
  M10PanelBase::Open();
  case_beats::AdPoint("M10暗格", 2);
}
