#pragma once
// The first case's root. Its rooms, story steps and puzzles come with the
// case's own work; for now it only takes the base's behaviour.
#include "game/shell/mission_base.h"

class Mission1 : public MissionBase {
  ZK_COMPONENT(Mission1, MissionBase)
 public:
  void Init(MissionName Name) override;
  void Open() override;
  void Close() override;
  void AnalyzeOk(const std::string& ClueID) override;
  void CheckGetClue() override;
};
