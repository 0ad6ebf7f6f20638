#pragma once
// Case 8's root: it marks the case begun each time it is shown.
#include "game/shell/mission_base.h"

class Mission8 : public MissionBase {
  ZK_COMPONENT(Mission8, MissionBase)
 public:
  void Open() override;
};
