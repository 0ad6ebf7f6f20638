/*
 * Registers the case's shared room base, which adds no behaviour itself.
 */
#include "game/missions/mission10/m10_panel_base.h"

ZK_REGISTER_COMPONENT(M10PanelBase);
