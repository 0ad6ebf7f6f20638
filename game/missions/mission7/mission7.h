#pragma once
// Case 7's root: it marks the case begun each time it is shown; a finished
// analysis changes the scene only as the case's layout says.
#include <string>

#include "game/shell/mission_base.h"

class Mission7 : public MissionBase {
  ZK_COMPONENT(Mission7, MissionBase)
 public:
  void Open() override;
  void AnalyzeOk(const std::string& ClueID) override;
};
