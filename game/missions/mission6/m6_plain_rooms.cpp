/*
 * Registers two component types whose classes add nothing to M6PanelBase.
 */
#include "game/missions/mission6/m6_plain_rooms.h"

ZK_REGISTER_COMPONENT(M6CarTrunkPanel);
ZK_REGISTER_COMPONENT(M6StartAnimPanel);
