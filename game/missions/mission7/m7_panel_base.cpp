/*
 * Until S8020 is watched, each OpenAddition hands over to M7ShowChat.
 */
#include "game/missions/mission7/m7_panel_base.h"

#include "game/investigation/game_factory.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(M7PanelBase);

void M7PanelBase::OpenAddition() {
  if (!GameDataManager::GetWatchChatData("S8020")) GameFactory::M7ShowChat();
}
