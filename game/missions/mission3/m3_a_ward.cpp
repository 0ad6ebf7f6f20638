/*
 * Opening flags the visit and reports a level; Btn_Open plays S6122 instead of opening until flag
 * ChatS6123Ok is set.
 */
#include "game/missions/mission3/m3_a_ward.h"

#include "game/missions/common/case_beats.h"

ZK_REGISTER_COMPONENT(M3_A_Ward);

void M3_A_Ward::Open() {
  M3PanleBase::Open();
  ShowTipRedIcon();
  case_beats::Flag("M3_A_Ward");
  case_beats::Level(14);
}

void M3_A_Ward::Btn_Open() {
  if (!case_beats::IsFlag("ChatS6123Ok")) {
    case_beats::Paragraph("S6122", nullptr);
    return;
  }
  M3PanleBase::Btn_Open();
}
