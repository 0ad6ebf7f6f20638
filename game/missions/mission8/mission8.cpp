#include "game/missions/mission8/mission8.h"

#include "game/missions/common/case_beats.h"

ZK_REGISTER_COMPONENT(Mission8);

void Mission8::Open() {
  MissionBase::Open();
  case_beats::Begin("1008");
}
