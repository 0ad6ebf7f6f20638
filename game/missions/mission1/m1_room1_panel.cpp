/*
 * Adds level 5 and a type 2 interstitial point after the base class's opening.
 */
#include "game/missions/mission1/m1_room1_panel.h"

#include "game/missions/common/case_beats.h"

ZK_REGISTER_COMPONENT(M1Room1Panel);
ZK_REGISTER_COMPONENT(M1SuspectDiePanel);

void M1Room1Panel::Open() {
  PanelOpenChatBase::Open();
  case_beats::Level(5);
  case_beats::AdPoint("M1进入老赵的房间", 2);
}
