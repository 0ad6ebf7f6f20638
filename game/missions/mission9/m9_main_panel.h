#pragma once
// Case 9's main panel, the ice works' yard: its opening animation on the
// first visit, and the office door, which opens only once its key is held
// and the lock has been tried.
#include "engine/object.h"
#include "game/missions/mission9/m9_panel_base.h"

namespace engine {
class GameObject;
}
class M9OfficePanel;

class M9MainPanel : public M9PanelBase {
  ZK_COMPONENT(M9MainPanel, M9PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M9MainPanel>& b);

  engine::Ref<M9OfficePanel> m_officePanel;
  engine::Ref<engine::GameObject> m_StartAnimPanel;

  void Open() override;
  void Btn_OpenOffice();
};
