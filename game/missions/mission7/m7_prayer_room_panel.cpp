/*
 * Closing this room opens the main panel half a second later, as long as S8008 is unwatched. The
 * panel is looked up only then, and a missing manager or panel is skipped.
 */
#include "game/missions/mission7/m7_prayer_room_panel.h"

#include "game/missions/common/case_beats.h"
#include "game/shell/mission_manager.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M7PrayerRoomPanel);

void M7PrayerRoomPanel::Btn_Close() {
  M7PanelBase::Btn_Close();
  if (GameDataManager::GetWatchChatData("S8008")) return;
  // The camp's own opening decides whether its words are due.
  case_beats::After(0.5f, [] {
    MissionManager* manager = MissionManager::Instance();
    if (PanelBase* main = manager ? manager->GetPanelByName("MainPanel") : nullptr) main->Open();
  });
}
