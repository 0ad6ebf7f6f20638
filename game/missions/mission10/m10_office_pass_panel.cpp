/*
 * A tap slides the painting to kAsideX and sets kMovedFlag; Open reads that flag and puts the
 * painting there without a slide.
 */
#include "game/missions/mission10/m10_office_pass_panel.h"

#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/ui_tweens.h"
#include "game/missions/common/case_beats.h"

ZK_REGISTER_COMPONENT(M10OfficePassPanel);

void M10OfficePassPanel::Bind(engine::TypeBuilder<M10OfficePassPanel>& b) {
  b.Field("m_RectTranImage", &M10OfficePassPanel::m_RectTranImage)
      .Handler("Btn_HuaMove", &M10OfficePassPanel::Btn_HuaMove);
}

void M10OfficePassPanel::Open() {
  M10PanelBase::Open();
  if (!case_beats::IsFlag(kMovedFlag) || !m_RectTranImage) return;
  // Only x is replaced, so the layout's height is kept.
  engine::Vector2 at = m_RectTranImage->anchoredPosition();
  at.x = kAsideX;
  m_RectTranImage->set_anchoredPosition(at);
}

void M10OfficePassPanel::Btn_HuaMove() {
  if (case_beats::IsFlag(kMovedFlag)) return;
  if (m_RectTranImage) engine::DOAnchorPosX(m_RectTranImage.get(), kAsideX, kSlideSeconds);
  // Set as the slide starts, not when it ends, so a panel closed midway still opens with the
  // painting aside.
  case_beats::Flag(kMovedFlag);
}
