/*
 * Says a closed case's last words at start and leaves all other mission calls to MissionBase.
 */
#include "game/missions/mission1/mission1.h"

#include "game/missions/common/case_beats.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(Mission1);

void Mission1::Start() {
  // A closed case entered again says its last words and goes back.
  if (!case_beats::IsFlag("CloseCalse") || GameDataManager::GetWatchChatData("S6045")) return;
  // Paragraph saves S6045 as watched, so the test above ends a later Start early. The return to
  // the hub waits for the words to finish.
  case_beats::Paragraph("S6045", [] { case_beats::ToHub(case_beats::MaskReset); });
}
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
