#pragma once
// The dining room where the birthday dinner ended in a quarrel.
#include <string>

#include "game/missions/mission2/m2_panle_base.h"

class M2DiningRoom : public M2PanleBase {
  ZK_COMPONENT(M2DiningRoom, M2PanleBase)
 public:
  static void Bind(engine::TypeBuilder<M2DiningRoom>& b);

  std::string m_OpenChatID;

  void Open() override;
};
