#pragma once
// Case 3's opening narrative.
#include "game/missions/common/case_narrative_panel.h"

class M3NarrativePanel : public CaseNarrativePanel {
  ZK_COMPONENT(M3NarrativePanel, CaseNarrativePanel)
};
