/*
 * Ends the opening of case 4: it records the progress, closes the opening panels and hands over to
 * the street.
 */
#include "game/missions/mission4/m4_stage_panel.h"

#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"
#include "game/shell/mission_manager.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M4StagePanel);

void M4StagePanel::Bind(engine::TypeBuilder<M4StagePanel>& b) {
  b.Handler("Btn_CloseSelfe", &M4StagePanel::Btn_CloseSelfe);
}

void M4StagePanel::Btn_CloseSelfe() {
  // Has to be saved before MainPanel opens below, since M4MainPanel::Open would otherwise pick the
  // stage show again.
  case_beats::Flag("M4StagePanel");
  GameDataManager::SaveGuideData("M4Start");
  GameDataManager::SaveGuideData("GuideOK");
  MissionManager* manager = MissionManager::Instance();
  if (!manager) return;
  manager->ClosePanelNoAnim(manager->GetPanelByName("M4StartAminPanel"));
  Btn_Close([] {
    MissionManager* manager = MissionManager::Instance();
    if (PanelBase* main = manager ? manager->GetPanelByName("MainPanel") : nullptr) main->Open();
    // The street branch of M4MainPanel::Open does not turn the HUD on itself.
    case_beats::HudOn();
    case_beats::AdPoint("M4开场动画", 1);
  });
}
