#pragma once
// The map that ends the first chapter (object "M7地图Panel"): its last words,
// then the way on to case 8, through case 8's unlock while it is locked; in
// a replay the way back to the detective's room.
#include "game/missions/mission7/m7_panel_base.h"

class M7EndPanel : public M7PanelBase {
  ZK_COMPONENT(M7EndPanel, M7PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M7EndPanel>& b);

  void Open() override;
  void ChatEnd() override;
  void Btn_OpenNextMission();
  // Starts the case of that index; this panel closes once it is shown.
  void StartMission(int index);
};
