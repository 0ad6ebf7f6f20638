#pragma once
// A hotspot that switches something on: it closes a panel and unfolds a
// screen image, once.
#include "engine/event_handlers.h"
#include "game/shell/operation_base.h"

class PanelBase;

class OperationAction : public OperationBase, public engine::IPointerClickHandler {
  ZK_COMPONENT(OperationAction, OperationBase)
 public:
  static void Bind(engine::TypeBuilder<OperationAction>& b);

  engine::Ref<PanelBase> m_ClosePanel;
  engine::Ref<engine::Image> m_TvImage;

  void Init() override;
  void OnPointerClick(engine::PointerEventData& eventData) override;
};
