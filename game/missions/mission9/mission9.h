#pragma once
// Case 9's root: it marks the case begun each time it is shown.
#include "game/shell/mission_base.h"

class Mission9 : public MissionBase {
  ZK_COMPONENT(Mission9, MissionBase)
 public:
  void Open() override;
};
