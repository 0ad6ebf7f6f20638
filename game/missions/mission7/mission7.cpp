/*
 * Adds only the begin call with 1007 to the base's Open; AnalyzeOk just forwards.
 */
#include "game/missions/mission7/mission7.h"

#include "game/missions/common/case_beats.h"

ZK_REGISTER_COMPONENT(Mission7);

void Mission7::Open() {
  MissionBase::Open();
  case_beats::Begin("1007");
}

void Mission7::AnalyzeOk(const std::string& ClueID) {
  MissionBase::AnalyzeOk(ClueID);
}
