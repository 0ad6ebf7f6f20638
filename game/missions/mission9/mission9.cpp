#include "game/missions/mission9/mission9.h"

#include "game/missions/common/case_beats.h"

ZK_REGISTER_COMPONENT(Mission9);

void Mission9::Open() {
  MissionBase::Open();
  case_beats::Begin("1009");
}
