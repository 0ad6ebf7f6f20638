#pragma once
// The panel after case 3 is solved (object "PanelEnd1"): its end animation,
// then back to the detective room behind the loading screen.
#include "engine/object.h"
#include "game/shell/panel_base.h"

class M3EndAnim;

class M3EndAnimPanel : public PanelBase {
  ZK_COMPONENT(M3EndAnimPanel, PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M3EndAnimPanel>& b);

  engine::Ref<M3EndAnim> m_EndAnim;
  bool IsTouchGo = false;

  void Open() override;
  // The full-screen background takes the taps of the animation and does nothing.
  void Btn_BgTouch() {}
};
