#pragma once
// The digit pad on the basement's steel door: the digits tapped show in its
// window; the right four open the hidden compartment, four wrong ones clear
// the window at once. The entry is kept only while the case is loaded.
#include <string>
#include <vector>

#include "engine/object.h"
#include "game/missions/mission10/m10_panel_base.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class M10LanePassPanel : public M10PanelBase {
  ZK_COMPONENT(M10LanePassPanel, M10PanelBase)
 public:
  static void Bind(engine::TypeBuilder<M10LanePassPanel>& b);

  engine::Ref<engine::Text> m_Text;
  std::vector<engine::Ref<engine::GameObject>> m_ActiveTrue;
  std::vector<engine::Ref<engine::GameObject>> m_ActiveFalse;
  std::string m_OpenLockName = "M10LanePassOpen";
  // Lan's birthday, the twenty-fourth of November, written under her photo.
  std::string m_Key = "1124";
  std::string m_MyKey;

  void Init() override;
  void Btn_NumClick(int digit);

 private:
  void ShowOpen();
  void ShowEntry();
};
