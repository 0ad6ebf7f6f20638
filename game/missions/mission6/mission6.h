#pragma once
// Case 6's root: it marks the case begun each time it is shown, and reminds
// the player when a single clue of the case is still to be found.
#include "game/shell/mission_base.h"

class Mission6 : public MissionBase {
  ZK_COMPONENT(Mission6, MissionBase)
 public:
  void Open() override;
  // After every clue gained: the reminder while exactly one is missing.
  void CheckGetClue() override;
};
