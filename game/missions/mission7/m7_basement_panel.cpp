/*
 * Every opening asks for the ad point; no condition is checked here.
 */
#include "game/missions/mission7/m7_basement_panel.h"

#include "game/missions/common/case_beats.h"

ZK_REGISTER_COMPONENT(M7BasementPanel);

void M7BasementPanel::Open() {
  M7PanelBase::Open();
  case_beats::AdPoint("M7进入地下室", 2);
}
