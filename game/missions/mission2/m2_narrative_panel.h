#pragma once
// Case 2's opening narrative, with its butterfly that stops on cue.
#include "game/missions/common/case_narrative_panel.h"

class PlayFrameBySprites;

class M2NarrativePanel : public CaseNarrativePanel {
  ZK_COMPONENT(M2NarrativePanel, CaseNarrativePanel)
 public:
  static void Bind(engine::TypeBuilder<M2NarrativePanel>& b);

  engine::Ref<PlayFrameBySprites> m_frameSpr;

  // Animation event.
  void StopButterfly();
};
