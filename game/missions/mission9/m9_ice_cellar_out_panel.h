#pragma once
// Outside the ice cellar's door. Back from the factory, the detective sees
// what the door tells from out here.
#include <string>

#include "game/missions/mission9/m9_panel_base.h"

class M9IceCellarOutPanel : public M9PanelBase {
  ZK_COMPONENT(M9IceCellarOutPanel, M9PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M9IceCellarOutPanel>& b);

  void Open() override;
  void Btn_ClickChat(const std::string& paragraphId);
};
