#pragma once
// The old monastery's prayer hall. Leaving it once the body has been moved,
// the camp has the detective think aloud about where the clay came from.
#include "game/missions/mission7/m7_panel_base.h"

class M7PrayerRoomPanel : public M7PanelBase {
  ZK_COMPONENT(M7PrayerRoomPanel, M7PanelBase)
 public:
  using M7PanelBase::Btn_Close;
  void Btn_Close() override;
};
