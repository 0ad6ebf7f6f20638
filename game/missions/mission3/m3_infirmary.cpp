/*
 * Opening the infirmary sets its visit flag and reports level 15.
 */
#include "game/missions/mission3/m3_infirmary.h"

#include "game/missions/common/case_beats.h"

ZK_REGISTER_COMPONENT(M3Infirmary);

void M3Infirmary::Open() {
  M3PanleBase::Open();
  ShowTipRedIcon();
  case_beats::Flag("M3Infirmary");
  case_beats::Level(15);
}
