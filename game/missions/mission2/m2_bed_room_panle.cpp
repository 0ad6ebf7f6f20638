/*
 * Opening the room shows the red tip icon, then starts its one-time chat from m_OpenChatID.
 */
#include "game/missions/mission2/m2_bed_room_panle.h"

#include "engine/layout_fields.h"

ZK_REGISTER_COMPONENT(M2BedRoomPanle);

void M2BedRoomPanle::Bind(engine::TypeBuilder<M2BedRoomPanle>& b) {
  b.Field("m_OpenChatID", &M2BedRoomPanle::m_OpenChatID);
}

void M2BedRoomPanle::Open() {
  PanelBase::Open();
  ShowTipRedIcon();
  OpenChatOnce(m_OpenChatID);
}
