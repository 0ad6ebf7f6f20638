/*
 * Registers two panels that take all their behaviour from M5PanelBase.
 */
#include "game/missions/mission5/m5_rooms.h"

ZK_REGISTER_COMPONENT(M5Role1DiePanel);
ZK_REGISTER_COMPONENT(M5StartAnimPanel);
