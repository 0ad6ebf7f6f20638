/*
 * Registers two rooms that run wholly on inherited behaviour.
 */
#include "game/missions/mission10/m10_plain_rooms.h"

ZK_REGISTER_COMPONENT(M10BasementPanel);
ZK_REGISTER_COMPONENT(M10SitRoomPanel);
