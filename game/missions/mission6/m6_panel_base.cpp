/*
 * Closes as the base panel does, then hides the lamp. A room whose layout leaves m_FlashlightObj
 * unset returns early and leaves the corner text alone.
 */
#include "game/missions/mission6/m6_panel_base.h"

#include "engine/game_object.h"
#include "engine/layout_fields.h"
#include "game/shell/ui_root.h"

ZK_REGISTER_COMPONENT(M6PanelBase);

void M6PanelBase::Bind(engine::TypeBuilder<M6PanelBase>& b) {
  b.Field("m_FlashlightObj", &M6PanelBase::m_FlashlightObj);
}

void M6PanelBase::Close() {
  PanelBase::Close();
  if (!m_FlashlightObj) return;
  m_FlashlightObj->SetActive(false);
  if (UIRoot* root = UIRoot::Instance()) root->HideRightBottomText();
}
