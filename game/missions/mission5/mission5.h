#pragma once
// Case 5's root: it marks the case begun each time it is shown.
#include "game/shell/mission_base.h"

class Mission5 : public MissionBase {
  ZK_COMPONENT(Mission5, MissionBase)
 public:
  void Open() override;
};
