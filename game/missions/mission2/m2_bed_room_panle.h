#pragma once
// The Countess's bedroom, off the aisle.
#include <string>

#include "game/missions/mission2/m2_panle_base.h"

class M2BedRoomPanle : public M2PanleBase {
  ZK_COMPONENT(M2BedRoomPanle, M2PanleBase)
 public:
  static void Bind(engine::TypeBuilder<M2BedRoomPanle>& b);

  std::string m_OpenChatID;

  void Open() override;
};
