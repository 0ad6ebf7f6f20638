/*
 * Passes the mission's calls straight to MissionBase; Open alone adds a step, calling Begin with
 * 1008 once the base has opened.
 */
#include "game/missions/mission8/mission8.h"

#include "game/missions/common/case_beats.h"

ZK_REGISTER_COMPONENT(Mission8);

void Mission8::Init(MissionName Name) {
  MissionBase::Init(Name);
}

void Mission8::Open() {
  MissionBase::Open();
  case_beats::Begin("1008");
}

void Mission8::Close() {
  MissionBase::Close();
}

void Mission8::AnalyzeOk(const std::string& ClueID) {
  MissionBase::AnalyzeOk(ClueID);
}

void Mission8::CheckGetClue() {
  MissionBase::CheckGetClue();
}
