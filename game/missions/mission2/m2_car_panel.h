#pragma once
// The Earl's car in the drive, back from a drive in the rain.
#include <string>

#include "game/missions/mission2/m2_panle_base.h"

class M2CarPanel : public M2PanleBase {
  ZK_COMPONENT(M2CarPanel, M2PanleBase)
 public:
  static void Bind(engine::TypeBuilder<M2CarPanel>& b);

  std::string m_OpenChatID;

  void Open() override;
};
