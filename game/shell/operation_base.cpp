#include "game/shell/operation_base.h"

#include "game/shell/mission_manager_ex.h"

ZK_REGISTER_COMPONENT(OperationBase);

void OperationBase::OnAttached() {
  MissionManagerEx::Instance().m_Operations().push_back(engine::Ref<OperationBase>(this));
}
