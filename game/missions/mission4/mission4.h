#pragma once
// Case 4's root. Its story lives in its panels; the root marks the case
// begun each time it is shown.
#include "game/shell/mission_base.h"

class Mission4 : public MissionBase {
  ZK_COMPONENT(Mission4, MissionBase)
 public:
  void Init(MissionName Name) override;
  void Open() override;
  void Close() override;
  void AnalyzeOk(const std::string& ClueID) override;
  void CheckGetClue() override;
};
