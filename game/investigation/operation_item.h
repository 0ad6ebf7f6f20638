#pragma once
// A hotspot that only marks itself done, on every tap.
#include "engine/event_handlers.h"
#include "game/shell/operation_base.h"

class OperationItem : public OperationBase, public engine::IPointerClickHandler {
  ZK_COMPONENT(OperationItem, OperationBase)
 public:
  void OnPointerClick(engine::PointerEventData& eventData) override;
};
