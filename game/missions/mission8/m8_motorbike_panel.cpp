/*
 * Leaves for the ice panel only when the room's value was not yet "1" before the base ChatEnd ran.
 */
#include "game/missions/mission8/m8_motorbike_panel.h"

#include "game/shell/mission_manager.h"

ZK_REGISTER_COMPONENT(M8MotorbikePanel);

void M8MotorbikePanel::ChatEnd() {
  const bool wasDone = m_Value() == "1";
  M8PanelBase::ChatEnd();
  if (wasDone) return;
  PanelBase::Btn_Close([] {
    if (MissionManager* manager = MissionManager::Instance())
      if (PanelBase* ice = manager->GetPanelByName("M8冰面Panel")) ice->Open();
  });
}
