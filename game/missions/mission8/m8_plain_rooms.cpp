/*
 * Registers five component types whose behaviour comes wholly from M8PanelBase.
 */
#include "game/missions/mission8/m8_plain_rooms.h"

ZK_REGISTER_COMPONENT(M8BigTreePanel);
ZK_REGISTER_COMPONENT(M8CavePanel);
ZK_REGISTER_COMPONENT(M8ForestPanel);
ZK_REGISTER_COMPONENT(M8MotorbikeBoxPanel);
ZK_REGISTER_COMPONENT(M8StartAnimPanel);
