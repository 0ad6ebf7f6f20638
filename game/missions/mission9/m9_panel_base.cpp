/*
 * Registers the shared base of case 9's rooms, with no behaviour added.
 */
#include "game/missions/mission9/m9_panel_base.h"

ZK_REGISTER_COMPONENT(M9PanelBase);
