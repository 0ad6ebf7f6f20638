#pragma once
// Case 6's root: it marks the case begun each time it is shown.
#include "game/shell/mission_base.h"

class Mission6 : public MissionBase {
  ZK_COMPONENT(Mission6, MissionBase)
 public:
  void Open() override;
};
