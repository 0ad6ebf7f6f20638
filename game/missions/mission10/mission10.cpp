/*
 * Opens the base mission, then begins case "1010".
 */
#include "game/missions/mission10/mission10.h"

#include "game/missions/common/case_beats.h"

ZK_REGISTER_COMPONENT(Mission10);

void Mission10::Open() {
  MissionBase::Open();
  case_beats::Begin("1010");
}
