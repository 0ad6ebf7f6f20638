#include "game/missions/mission6/mission6.h"

#include "game/missions/common/case_beats.h"

ZK_REGISTER_COMPONENT(Mission6);

void Mission6::Open() {
  MissionBase::Open();
  case_beats::Begin("1006");
}
