/*
 * Stores "1" and completes on each click, without checking IsDone.
 */
#include "game/investigation/operation_item.h"

ZK_REGISTER_COMPONENT(OperationItem);

void OperationItem::OnPointerClick(engine::PointerEventData&) {
  set_m_Value("1");
  Complete();
}
