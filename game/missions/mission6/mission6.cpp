/*
 * Passes the case's events on to MissionBase and adds two things: the begin call with 1006 on each
 * Open, and the reminder S7025 when the held clues are one short of the total.
 */
#include "game/missions/mission6/mission6.h"

#include "game/missions/common/case_beats.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(Mission6);

void Mission6::Init(MissionName Name) {
  MissionBase::Init(Name);
}

void Mission6::Open() {
  MissionBase::Open();
  case_beats::Begin("1006");
}

void Mission6::Close() {
  MissionBase::Close();
}

void Mission6::AnalyzeOk(const std::string& ClueID) {
  MissionBase::AnalyzeOk(ClueID);
}

void Mission6::CheckGetClue() {
  MissionBase::CheckGetClue();
  auto& data = GameDataManager::Instance();
  // Every clue of the case has an id that begins with "16".
  int total = 0;
  if (data.clues)
    for (const auto& clue : data.clues->Clues)
      if (clue && clue->ID.rfind("16", 0) == 0) ++total;
  const int held = data.nowMissinClues ? static_cast<int>(data.nowMissinClues->Clues.size()) : 0;
  // With a total of 20, only 19 held clues match. Without a clue table total stays 0, and held
  // can't be -1.
  if (held == total - 1) case_beats::Paragraph("S7025", nullptr);
}
