#pragma once
// A room of case 6. A room that carries the flashlight puts it away
// (and its hint) when it closes.
#include "game/missions/common/opening_list_panel.h"

class M6PanelBase : public OpeningListPanel {
  ZK_COMPONENT(M6PanelBase, OpeningListPanel)
 public:
  static void Bind(engine::TypeBuilder<M6PanelBase>& b);

  engine::Ref<engine::GameObject> m_FlashlightObj;

  void Close() override;
};
