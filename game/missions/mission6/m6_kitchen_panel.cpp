/*
 * Once clue 1610 is analysed and paragraph S7016 was watched, each opening also asks for an ad
 * point.
 */
#include "game/missions/mission6/m6_kitchen_panel.h"

#include "game/missions/common/case_beats.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M6KitchenPanel);

void M6KitchenPanel::Open() {
  M6PanelBase::Open();
  if (GameDataManager::Instance().IsCluesAnalyzeOk("1610") &&
      GameDataManager::GetWatchChatData("S7016"))
    case_beats::AdPoint("M6有紫光手电进入厨房", 2);
}
