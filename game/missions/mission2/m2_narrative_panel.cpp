/*
 * Adds to the shared narrative panel one handler, bound by name, that stops the m_frameSpr
 * animation when that reference is set.
 */
#include "game/missions/mission2/m2_narrative_panel.h"

#include "engine/layout_fields.h"
#include "game/shell/widgets/ui_image_animation.h"

ZK_REGISTER_COMPONENT(M2NarrativePanel);

void M2NarrativePanel::Bind(engine::TypeBuilder<M2NarrativePanel>& b) {
  b.Field("m_frameSpr", &M2NarrativePanel::m_frameSpr)
      .Handler("StopButterfly", &M2NarrativePanel::StopButterfly);
}

void M2NarrativePanel::StopButterfly() {
  if (m_frameSpr) m_frameSpr->Stop();
}
