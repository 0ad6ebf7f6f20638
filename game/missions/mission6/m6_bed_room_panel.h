#pragma once
// The master bedroom (object "M6卧室Panel"). Its first visit points at the
// window, through which the fog and the car's lights are seen; until that
// was seen the way back is refused.
#include "engine/object.h"
#include "game/missions/mission6/m6_panel_base.h"

namespace engine {
class GameObject;
}

class M6BedRoomPanel : public M6PanelBase {
  ZK_COMPONENT(M6BedRoomPanel, M6PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M6BedRoomPanel>& b);

  // The window onto the fog, its hint, and the back button shown after it.
  engine::Ref<engine::GameObject> m_dawuBtn;
  engine::Ref<engine::GameObject> m_guideTipObj;
  engine::Ref<engine::GameObject> m_BackBtnObj;

  void Open() override;
  void ChatEnd() override;
  void Btn_Back();
  void Btn_ClickTip();
};
