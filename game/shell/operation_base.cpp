/*
 * Lets a hotspot remember that it was used and look used when its room is loaded again. OnAttached
 * puts it in the case registry, whose OpenMission later calls Init. Init reads the stored value
 * and, if it is "1", replays the scene changes through Complete.
 */
#include "game/shell/operation_base.h"

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/layout_fields.h"
#include "game/shell/mission_manager_ex.h"
#include "game/shell/widgets/extension.h"
#include "game/state/game_data_manager.h"

ZK_REGISTER_COMPONENT(OperationBase);

void OperationBase::Bind(engine::TypeBuilder<OperationBase>& b) {
  b.Field("m_OperationName", &OperationBase::m_OperationName)
      .Field("m_RayCastFalseImages", &OperationBase::m_RayCastFalseImages)
      .Field("m_RayCastTrueImages", &OperationBase::m_RayCastTrueImages)
      .Field("m_InVisiableImages", &OperationBase::m_InVisiableImages)
      .Field("m_VisiableImages", &OperationBase::m_VisiableImages)
      .Field("m_ObjActiveTrue", &OperationBase::m_ObjActiveTrue)
      .Field("m_ObjActiveFalse", &OperationBase::m_ObjActiveFalse);
}

void OperationBase::OnAttached() {
  Behaviour::OnAttached();
  MissionManagerEx::Instance().m_Operations().push_back(engine::Ref<OperationBase>(this));
}

std::string OperationBase::m_Value() const {
  // The "0" default makes a hotspot with no stored value count as not done.
  return GameDataManager::GetData(m_OperationName, "0");
}

void OperationBase::set_m_Value(const std::string& value) {
  GameDataManager::SaveData(m_OperationName, value);
}

void OperationBase::Init() {
  // Complete is virtual, so a derived hotspot's own scene changes are replayed here too.
  if (IsDone()) Complete();
}

void OperationBase::Complete() {
  // Order matters for an entry in two opposing lists: the later loop wins, so an image in both
  // raycast lists ends up not catching taps.
  for (auto& i : m_RayCastTrueImages)
    if (i) i->raycastTarget = true;
  for (auto& i : m_RayCastFalseImages)
    if (i) i->raycastTarget = false;
  for (auto& i : m_InVisiableImages)
    if (i) Extension::InVisiable(i.get());
  for (auto& i : m_VisiableImages)
    if (i) Extension::Visiable(i.get());
  for (auto& o : m_ObjActiveTrue)
    if (o) o->SetActive(true);
  for (auto& o : m_ObjActiveFalse)
    if (o) o->SetActive(false);
}
