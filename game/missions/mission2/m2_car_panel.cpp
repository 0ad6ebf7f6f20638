/*
 * Opening the car starts a one-time chat, whose id comes from the bound field.
 */
#include "game/missions/mission2/m2_car_panel.h"

#include "engine/layout_fields.h"

ZK_REGISTER_COMPONENT(M2CarPanel);

void M2CarPanel::Bind(engine::TypeBuilder<M2CarPanel>& b) {
  b.Field("m_OpenChatID", &M2CarPanel::m_OpenChatID);
}

void M2CarPanel::Open() {
  PanelBase::Open();
  OpenChatOnce(m_OpenChatID);
}
