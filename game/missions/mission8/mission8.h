#pragma once
// Case 8's root: it marks the case begun each time it is shown; the rest of
// the frozen lake's story lives in its panels.
#include <string>

#include "game/shell/mission_base.h"

class Mission8 : public MissionBase {
  ZK_COMPONENT(Mission8, MissionBase)
 public:
  void Init(MissionName Name) override;
  void Open() override;
  void Close() override;
  void AnalyzeOk(const std::string& ClueID) override;
  void CheckGetClue() override;
};
