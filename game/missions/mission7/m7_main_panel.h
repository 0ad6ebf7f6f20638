#pragma once
// The camp on the ridge (object "MainPanel"). Its first visit plays the
// drive up the mountain; afterwards it speaks once the body has been moved
// and the prayer room seen, and its notebook button gives the detective's
// general hint.
#include "engine/object.h"
#include "game/missions/mission7/m7_panel_base.h"

namespace engine {
class GameObject;
}

class M7MainPanel : public M7PanelBase {
  ZK_COMPONENT(M7MainPanel, M7PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M7MainPanel>& b);

  engine::Ref<engine::GameObject> m_StartAnimPanel;

  void Open() override;
  void Btn_Tip();
};
