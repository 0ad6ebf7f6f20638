#pragma once
// The first case's root. Its story lives in its panels; the root only
// replays the closing words when a closed case is entered again.
#include "game/shell/mission_base.h"

class Mission1 : public MissionBase {
  ZK_COMPONENT(Mission1, MissionBase)
 public:
  void Start() override;
  void Init(MissionName Name) override;
  void Open() override;
  void Close() override;
  void AnalyzeOk(const std::string& ClueID) override;
  void CheckGetClue() override;
};
