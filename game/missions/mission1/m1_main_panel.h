#pragma once
// Case 1's street: its three stage markers and the opening paragraph that
// hands over to the first tutorial spot on the HUD.
#include <string>
#include <vector>

#include "engine/object.h"
#include "game/shell/panel_base.h"

namespace engine {
class GameObject;
}

class M1MainPanel : public PanelBase {
  ZK_COMPONENT(M1MainPanel, PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M1MainPanel>& b);

  std::vector<engine::Ref<engine::GameObject>> m_StObj;

  void Init() override;
  void Open() override;
  // Shows stage marker `index` and remembers it.
  void ShowStTip(int index);
  // The same, asked by name from the investigation's rules.
  void ShowStTipByText(const std::string& index);
  void Btn_StreetTouch();
};
