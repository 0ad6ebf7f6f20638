/*
 * Passes its overrides straight on to MissionBase; Open alone adds something, reporting level 7,
 * where the study later reports 8.
 */
#include "game/missions/mission2/mission2.h"

#include "game/missions/common/case_beats.h"

ZK_REGISTER_COMPONENT(Mission2);

void Mission2::Init(MissionName Name) {
  MissionBase::Init(Name);
}
void Mission2::Open() {
  MissionBase::Open();
  case_beats::Level(7);
}
void Mission2::Close() {
  MissionBase::Close();
}
void Mission2::AnalyzeOk(const std::string& ClueID) {
  MissionBase::AnalyzeOk(ClueID);
}
void Mission2::CheckGetClue() {
  MissionBase::CheckGetClue();
}
