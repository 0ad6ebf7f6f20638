/*
 * The first click stores "1", completes the operation, closes the panel and grows the image from
 * zero height. Init handles an operation that is already done: it shows the image at once, without
 * the tween and without touching the panel.
 */
#include "game/investigation/operation_action.h"

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "engine/rect_transform.h"
#include "engine/ui_tweens.h"
#include "game/shell/panel_base.h"

ZK_REGISTER_COMPONENT(OperationAction);

namespace {
constexpr float kTvWidth = 205;
constexpr float kTvHeight = 96;
constexpr double kTvUnfold = 0.5;
}  // namespace

void OperationAction::Bind(engine::TypeBuilder<OperationAction>& b) {
  b.Field("m_ClosePanel", &OperationAction::m_ClosePanel)
      .Field("m_TvImage", &OperationAction::m_TvImage);
}

void OperationAction::Init() {
  if (!IsDone()) return;
  Complete();
  if (m_TvImage) m_TvImage->gameObject()->SetActive(true);
}

void OperationAction::OnPointerClick(engine::PointerEventData&) {
  if (IsDone()) return;
  set_m_Value("1");
  // Done before the optional parts, so a missing panel or image cannot leave the hotspot undone.
  Complete();
  if (m_ClosePanel) m_ClosePanel->Btn_Close();
  if (!m_TvImage) return;
  m_TvImage->gameObject()->SetActive(true);
  auto* rect = m_TvImage->gameObject()->GetComponent<engine::RectTransform>();
  if (!rect) return;
  // Starting flat at full width makes the image open vertically, from 205 x 0 to 205 x 96.
  rect->set_sizeDelta({kTvWidth, 0});
  engine::DOSizeDelta(rect, {kTvWidth, kTvHeight}, kTvUnfold);
}
