/*
 * Ties the lock's completion to closing this panel and then playing S10016.
 */
#include "game/missions/mission10/m10_office_pass2_panel.h"

#include "engine/layout_fields.h"
#include "game/investigation/lock_rotate_sprite.h"
#include "game/missions/common/case_beats.h"

ZK_REGISTER_COMPONENT(M10OfficePass2Panel);

void M10OfficePass2Panel::Bind(engine::TypeBuilder<M10OfficePass2Panel>& b) {
  b.Field("m_Lrs", &M10OfficePass2Panel::m_Lrs);
}

void M10OfficePass2Panel::Open() {
  M10PanelBase::Open();
  if (!m_Lrs) return;
  engine::Ref<M10OfficePass2Panel> self(this);
  // Assigned on each opening, replacing the callback set before, so reopening does not stack them.
  m_Lrs->OnCompleteCall = [self] {
    if (!self) return;
    self->Btn_Close();
    case_beats::Paragraph("S10016", nullptr);
  };
}
