#pragma once
// The ice of the lake ("M8冰面Panel"). Seen first under its snow; the first
// visit plays the sequence in which the snow is swept off in a black-screen
// pause and the ranger is found standing by the hole. Once his words after
// it were heard, every visit shows the swept ice with him on it.
#include "engine/object.h"
#include "game/missions/mission8/m8_panel_base.h"

namespace engine {
class GameObject;
}

class M8IceSurfacePanel : public M8PanelBase {
  ZK_COMPONENT(M8IceSurfacePanel, M8PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M8IceSurfacePanel>& b);

  engine::Ref<engine::GameObject> m_IcePanelGo1;
  engine::Ref<engine::GameObject> m_IcePanelGo2;
  engine::Ref<engine::GameObject> m_IceOutsideRole;

  void Open() override;
  // The sweeping of the ice, from its first words to the ranger's.
  void IceSequence();

 private:
  void ShowSecondState(bool second);
};
