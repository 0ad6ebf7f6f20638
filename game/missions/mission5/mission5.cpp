/*
 * Passes each root call on to MissionBase and adds one step, the case's begin mark, after the base
 * has opened.
 */
#include "game/missions/mission5/mission5.h"

#include "game/missions/common/case_beats.h"

ZK_REGISTER_COMPONENT(Mission5);

void Mission5::Init(MissionName Name) {
  MissionBase::Init(Name);
}

void Mission5::Open() {
  MissionBase::Open();
  case_beats::Begin("1005");
}

void Mission5::Close() {
  MissionBase::Close();
}

void Mission5::AnalyzeOk(const std::string& ClueID) {
  MissionBase::AnalyzeOk(ClueID);
}

void Mission5::CheckGetClue() {
  MissionBase::CheckGetClue();
}
