#pragma once
// The shore of the frozen lake (object "MainPanel"). Its first visit plays
// the case's opening animation; afterwards the music follows whether the
// ice was reached, and once the ranger's words on the swept ice were heard
// he stands out on the lake.
#include "engine/object.h"
#include "game/missions/mission8/m8_panel_base.h"

namespace engine {
class GameObject;
}

class M8MainPanel : public M8PanelBase {
  ZK_COMPONENT(M8MainPanel, M8PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M8MainPanel>& b);

  engine::Ref<engine::GameObject> m_StartAnimPanel;
  engine::Ref<engine::GameObject> m_IceOutsideRole;

  void Open() override;
};
