#pragma once
// Case 7's root: it marks the case begun each time it is shown.
#include "game/shell/mission_base.h"

class Mission7 : public MissionBase {
  ZK_COMPONENT(Mission7, MissionBase)
 public:
  void Open() override;
};
