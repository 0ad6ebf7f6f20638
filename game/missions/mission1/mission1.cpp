#include "game/missions/mission1/mission1.h"

ZK_REGISTER_COMPONENT(Mission1);

void Mission1::Init(MissionName Name) {
  MissionBase::Init(Name);
}
void Mission1::Open() {
  MissionBase::Open();
}
void Mission1::Close() {
  MissionBase::Close();
}
void Mission1::AnalyzeOk(const std::string& ClueID) {
  MissionBase::AnalyzeOk(ClueID);
}
void Mission1::CheckGetClue() {
  MissionBase::CheckGetClue();
}
