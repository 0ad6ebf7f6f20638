#pragma once
// The lobby, where the household waits: the detective meets them there.
#include "game/missions/mission2/m2_panle_base.h"

class M2LobbyPanel : public M2PanleBase {
  ZK_COMPONENT(M2LobbyPanel, M2PanleBase)
 public:
  void Open() override;

  static constexpr const char* kOpeningParagraph = "S6052";
};
