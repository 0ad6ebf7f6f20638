#pragma once
// The Earl's body, seen close: the first look is told each time until the
// detective's verdict on it has been heard; after that the close-up is
// only looked at.
#include <string>

#include "game/missions/mission2/m2_panle_base.h"

class M2EarlDiePanle : public M2PanleBase {
  ZK_COMPONENT(M2EarlDiePanle, M2PanleBase)
 public:
  static void Bind(engine::TypeBuilder<M2EarlDiePanle>& b);

  std::string m_OpenChatID;

  void Open() override;
  void Close() override;

  static constexpr const char* kVerdict = "S6056";
};
