#pragma once
// Case 2's root: the Earl's house by the lake. Its story lives in its
// rooms; being shown is the case's first level.
#include "game/shell/mission_base.h"

class Mission2 : public MissionBase {
  ZK_COMPONENT(Mission2, MissionBase)
 public:
  void Init(MissionName Name) override;
  void Open() override;
  void Close() override;
  void AnalyzeOk(const std::string& ClueID) override;
  void CheckGetClue() override;
};
