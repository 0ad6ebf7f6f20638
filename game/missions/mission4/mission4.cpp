/*
 * Forwards its overrides to MissionBase; Open then calls case_beats::Begin for this case, after
 * the base has opened.
 */
#include "game/missions/mission4/mission4.h"

#include "game/missions/common/case_beats.h"

ZK_REGISTER_COMPONENT(Mission4);

void Mission4::Init(MissionName Name) {
  MissionBase::Init(Name);
}
void Mission4::Open() {
  MissionBase::Open();
  case_beats::Begin("1004");
}
void Mission4::Close() {
  MissionBase::Close();
}
void Mission4::AnalyzeOk(const std::string& ClueID) {
  MissionBase::AnalyzeOk(ClueID);
}
void Mission4::CheckGetClue() {
  MissionBase::CheckGetClue();
}
