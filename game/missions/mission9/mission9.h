#pragma once
// Case 9's root: it marks the case begun each time it is shown, and while
// the office is open it notices the clue that leaves exactly four of the
// case's clues to find.
#include "game/shell/mission_base.h"

class Mission9 : public MissionBase {
  ZK_COMPONENT(Mission9, MissionBase)
 public:
  void Open() override;
  void CheckGetClue() override;
};
