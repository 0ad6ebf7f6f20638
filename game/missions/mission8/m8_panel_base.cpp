/*
 * Registers the component that case 8's rooms derive from, with no behaviour added.
 */
#include "game/missions/mission8/m8_panel_base.h"

ZK_REGISTER_COMPONENT(M8PanelBase);
