#pragma once
// The lone grave under the pine. With the shovel from the jeep it is dug
// open (the shovel strikes the mound, then the open pit fades in); without
// it the detective only says why not. A grave dug in an earlier run shows
// open, without the shovel.
#include "engine/object.h"
#include "game/missions/mission7/m7_panel_base.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

class M7GravePanel : public M7PanelBase {
  ZK_COMPONENT(M7GravePanel, M7PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M7GravePanel>& b);

  // The mound's tap area.
  engine::Ref<engine::Image> m_imge;
  engine::Ref<engine::CanvasGroup> m_CanvasGroupOpen;
  engine::Ref<engine::Image> m_Shovel;

  void Open() override;
  void Btn_Open1728();

 private:
  void Dig();
  void ShowShovel(bool shown);
};
