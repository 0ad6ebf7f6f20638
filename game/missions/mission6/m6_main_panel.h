#pragma once
// Case 6's main panel, the Gu house's hall. Its first visit plays the
// opening animation; later visits pick up the story where the watched
// paragraphs say it is: the way out after the fog, the hall's own opening,
// or the word on coming back from the car.
#include "engine/object.h"
#include "game/missions/mission6/m6_panel_base.h"

namespace engine {
class GameObject;
}
class M6StartAnimPanel;

class M6MainPanel : public M6PanelBase {
  ZK_COMPONENT(M6MainPanel, M6PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M6MainPanel>& b);

  engine::Ref<M6StartAnimPanel> m_StartAnimPanel;
  // The front door into the fog.
  engine::Ref<engine::GameObject> m_OutScene;

  void Open() override;

 private:
  void OpenResumed();
};
