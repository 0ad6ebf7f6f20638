/*
 * Marks the case begun on Open, and lets a clue check start the same S9023 paragraph that the
 * office panel can start itself.
 */
#include "game/missions/mission9/mission9.h"

#include "game/missions/common/case_beats.h"
#include "game/missions/mission9/m9_office_panel.h"
#include "game/shell/mission_manager.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(Mission9);

void Mission9::Open() {
  MissionBase::Open();
  case_beats::Begin("1009");
}

void Mission9::CheckGetClue() {
  MissionBase::CheckGetClue();
  MissionManager* manager = MissionManager::Instance();
  auto* office =
      manager ? dynamic_cast<M9OfficePanel*>(manager->GetPanelByName(M9OfficePanel::kObjectName))
              : nullptr;
  if (!office || !office->IsOpen || GameDataManager::GetWatchChatData("S9023")) return;
  // A check that finds three or five missing does nothing, which leaves S9023 to the office's own
  // Open.
  if (case_beats::CluesMissing("19") != 4) return;
  engine::Ref<M9OfficePanel> self(office);
  case_beats::Paragraph("S9023", [self] {
    if (self) self->HideVideo();
  });
}
