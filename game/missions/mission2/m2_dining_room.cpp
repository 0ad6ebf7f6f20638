/*
 * Each opening asks for the room's paragraph through OpenChatOnce, whose end marks the room done,
 * and reports an ad point.
 */
#include "game/missions/mission2/m2_dining_room.h"

#include "engine/layout_fields.h"
#include "game/missions/common/case_beats.h"

ZK_REGISTER_COMPONENT(M2DiningRoom);

void M2DiningRoom::Bind(engine::TypeBuilder<M2DiningRoom>& b) {
  b.Field("m_OpenChatID", &M2DiningRoom::m_OpenChatID);
}

void M2DiningRoom::Open() {
  PanelBase::Open();
  ShowTipRedIcon();
  OpenChatOnce(m_OpenChatID);
  case_beats::AdPoint("M2进入餐厅", 2);
}
