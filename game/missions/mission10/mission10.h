#pragma once
// Case 10's root: it marks the case begun each time it is shown.
#include "game/shell/mission_base.h"

class Mission10 : public MissionBase {
  ZK_COMPONENT(Mission10, MissionBase)
 public:
  void Open() override;
};
