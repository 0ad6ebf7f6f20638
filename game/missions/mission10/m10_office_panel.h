#pragma once
// Case 10's office, where Wen Qiushan died behind a door locked from the
// inside: the first time the player leaves it, the detective wonders how
// the murderer got out.
#include "game/missions/mission10/m10_panel_base.h"

class M10OfficePanel : public M10PanelBase {
  ZK_COMPONENT(M10OfficePanel, M10PanelBase)
 public:
  static constexpr float kThoughtDelay = 0.5f;
  void Close() override;
};
