/*
 * Opening the lobby plays its paragraph once, then marks it done.
 */
#include "game/missions/mission2/m2_lobby_panel.h"

ZK_REGISTER_COMPONENT(M2LobbyPanel);

void M2LobbyPanel::Open() {
  PanelBase::Open();
  OpenChatOnce(kOpeningParagraph);
}
