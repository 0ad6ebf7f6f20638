#pragma once
// Case 6's root: it marks the case begun each time it is shown, and reminds
// the player when a single clue of the case is still to be found; its story
// lives in its panels.
#include "game/shell/mission_base.h"

class Mission6 : public MissionBase {
  ZK_COMPONENT(Mission6, MissionBase)
 public:
  void Init(MissionName Name) override;
  void Open() override;
  void Close() override;
  void AnalyzeOk(const std::string& ClueID) override;
  // After every clue gained: the reminder while exactly one is missing.
  void CheckGetClue() override;
};
