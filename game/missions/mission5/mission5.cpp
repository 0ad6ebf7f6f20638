#include "game/missions/mission5/mission5.h"

#include "game/missions/common/case_beats.h"

ZK_REGISTER_COMPONENT(Mission5);

void Mission5::Open() {
  MissionBase::Open();
  case_beats::Begin("1005");
}
