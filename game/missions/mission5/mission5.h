#pragma once
// Case 5's root: it marks the case begun each time it is shown; its story
// lives in its panels.
#include "game/shell/mission_base.h"

class Mission5 : public MissionBase {
  ZK_COMPONENT(Mission5, MissionBase)
 public:
  void Init(MissionName Name) override;
  void Open() override;
  void Close() override;
  void AnalyzeOk(const std::string& ClueID) override;
  void CheckGetClue() override;
};
