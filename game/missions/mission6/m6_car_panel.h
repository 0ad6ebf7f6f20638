#pragma once
// Gu's car by the river. The first look inside waits for the police: on
// black, Officer Xu arrives with Gu's partner; then the car's fogged glass
// is wiped and its inside can be searched.
#include "engine/object.h"
#include "game/missions/mission6/m6_panel_base.h"

namespace engine {
class CanvasGroup;
}

class M6CarPanel : public M6PanelBase {
  ZK_COMPONENT(M6CarPanel, M6PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M6CarPanel>& b);

  // The layer that covers the car until the police have opened it.
  engine::Ref<engine::CanvasGroup> m_CanvasGroup;

  void ChatEnd() override;
  void Btn_Back();
};
