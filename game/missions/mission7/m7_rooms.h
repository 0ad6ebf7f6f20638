#pragma once
// The rooms of case 7 that do only what every room of the case does: the
// altar, the jeep, the sleeping bag, the opening drive and the two tents.
#include "game/missions/mission7/m7_panel_base.h"

#define ZK_M7_ROOM(Name)            \
  class Name : public M7PanelBase { \
    ZK_COMPONENT(Name, M7PanelBase) \
  };
ZK_M7_ROOM(M7AltarPanel)
ZK_M7_ROOM(M7CarPanel)
ZK_M7_ROOM(M7SBagPanel)
ZK_M7_ROOM(M7StartAnimPanel)
ZK_M7_ROOM(M7TentLeftPanel)
ZK_M7_ROOM(M7TentRightPanel)
#undef ZK_M7_ROOM
