#pragma once
// Case 10's main panel, the hall of the puzzle house: its opening animation
// on the first visit, the living-room door, and after the accusation the
// finale, which starts again on every entry until it is won.
#include "engine/object.h"
#include "game/missions/mission10/m10_panel_base.h"

namespace engine {
class GameObject;
}

class M10MainPanel : public M10PanelBase {
  ZK_COMPONENT(M10MainPanel, M10PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M10MainPanel>& b);
  static constexpr const char* kLivingRoom = "M10客厅Panel";
  static constexpr const char* kFinale = "M10EndPanel";

  engine::Ref<engine::GameObject> m_StartAnimPanel;

  void Open() override;
  void Btn_GoRoom();

 private:
  void StartFinale();
};
